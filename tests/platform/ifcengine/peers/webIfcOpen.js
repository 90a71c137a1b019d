#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Times web-ifc's reading of an IFC file, for comparison with the engine's own reader.
//   node webIfcOpen.js <node_modules folder> FILE.ifc [REPEAT]
// Prints one JSON line: the best open time of REPEAT runs (default 3) in ms, the file read into
// memory beforehand, the instance count and the peak resident memory of this process in MB.
'use strict';
const fs = require('fs');
const path = require('path');

async function main() {
  const [modules, file, repeatText] = process.argv.slice(2);
  const repeat = Math.max(1, Number(repeatText) || 3);
  const W = require(path.join(modules, 'web-ifc', 'web-ifc-api-node.js'));
  const api = new W.IfcAPI();
  await api.Init(undefined, true);
  const data = new Uint8Array(fs.readFileSync(file));
  let best = Infinity, model = null;
  for (let r = 0; r < repeat; r++) {
    if (model !== null) api.CloseModel(model);
    const t0 = process.hrtime.bigint();
    model = api.OpenModel(data, { COORDINATE_TO_ORIGIN: false });
    best = Math.min(best, Number(process.hrtime.bigint() - t0) / 1e6);
  }
  const lines = api.GetAllLines(model).size();
  const peak = fs.readFileSync('/proc/self/status', 'utf8').match(/VmHWM:\s+(\d+)/);
  console.log(JSON.stringify({ openMs: best, instances: lines,
    peakMB: peak ? Number(peak[1]) / 1024 : null }));
  api.CloseModel(model);
}

main().catch((e) => { console.error(e); process.exit(1); });
