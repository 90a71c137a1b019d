#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads an IFC file with web-ifc and prints, as one JSON document, what the engine's tests
// compare against: the header lines, the number of instances per entity type, the number of
// instances of given entity types with their subtypes, and sample instances (first, middle
// and last of each type) with their attributes and inverse attributes by name.
//   node webIfcOracle.js <node_modules folder> FILE.ifc [TYPE,TYPE,...]
'use strict';
const fs = require('fs');
const path = require('path');

async function main() {
  const [modules, file, familyList] = process.argv.slice(2);
  const W = require(path.join(modules, 'web-ifc', 'web-ifc-api-node.js'));
  const api = new W.IfcAPI();
  await api.Init(undefined, true);
  const model = api.OpenModel(new Uint8Array(fs.readFileSync(file)), { COORDINATE_TO_ORIGIN: false });
  const out = { schema: api.GetModelSchema(model), header: {}, counts: {}, families: {}, samples: [] };
  for (const h of ['FILE_DESCRIPTION', 'FILE_NAME', 'FILE_SCHEMA']) {
    out.header[h] = api.GetHeaderLine(model, W[h]).arguments;
  }
  const all = api.GetAllLines(model);
  const byType = {};
  for (let i = 0; i < all.size(); i++) {
    const id = all.get(i);
    const name = String(api.GetNameFromTypeCode(api.GetLineType(model, id))).toUpperCase();
    (byType[name] = byType[name] || []).push(id);
  }
  for (const [name, ids] of Object.entries(byType)) {
    out.counts[name] = ids.length;
    ids.sort((a, b) => a - b);
    const picks = [...new Set([ids[0], ids[Math.floor(ids.length / 2)], ids[ids.length - 1]])];
    for (const id of picks) {
      let line;
      try { line = api.GetLine(model, id, false, true); } catch (e) { continue; }
      if (!line) continue;
      const attributes = {};
      for (const [k, v] of Object.entries(line)) {
        if (k === 'expressID' || k === 'type') continue;
        attributes[k] = v;
      }
      out.samples.push({ id, type: name, attributes });
    }
  }
  for (const name of (familyList || '').split(',').filter(Boolean)) {
    const code = api.GetTypeCodeFromName(name.toUpperCase());
    out.families[name] = code ? api.GetLineIDsWithType(model, code, true).size() : null;
  }
  api.CloseModel(model);
  process.stdout.write(JSON.stringify(out));
}

main().catch((e) => { console.error(e); process.exit(1); });
