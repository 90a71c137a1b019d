#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads an IFC file with web-ifc and prints, as one JSON document, its header lines, the number
// of instances per entity type and every instance with its attributes and inverse attributes
// by name, for comparing a whole (small) file with the engine's reading of it.
//   node webIfcLines.js <node_modules folder> FILE.ifc
'use strict';
const fs = require('fs');
const path = require('path');

async function main() {
  const [modules, file] = process.argv.slice(2);
  const W = require(path.join(modules, 'web-ifc', 'web-ifc-api-node.js'));
  const api = new W.IfcAPI();
  await api.Init(undefined, true);
  const model = api.OpenModel(new Uint8Array(fs.readFileSync(file)), { COORDINATE_TO_ORIGIN: false });
  const out = { schema: api.GetModelSchema(model), header: {}, counts: {}, lines: [] };
  for (const h of ['FILE_DESCRIPTION', 'FILE_NAME', 'FILE_SCHEMA']) {
    out.header[h] = api.GetHeaderLine(model, W[h]).arguments;
  }
  const all = api.GetAllLines(model);
  const ids = [];
  for (let i = 0; i < all.size(); i++) ids.push(all.get(i));
  ids.sort((a, b) => a - b);
  for (const id of ids) {
    const type = String(api.GetNameFromTypeCode(api.GetLineType(model, id))).toUpperCase();
    out.counts[type] = (out.counts[type] || 0) + 1;
    const line = api.GetLine(model, id, false, true);
    const attributes = {};
    for (const [k, v] of Object.entries(line)) {
      if (k === 'expressID' || k === 'type') continue;
      attributes[k] = v;
    }
    out.lines.push({ id, type, attributes });
  }
  api.CloseModel(model);
  process.stdout.write(JSON.stringify(out));
}

main().catch((e) => { console.error(e); process.exit(1); });
