#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Times web-ifc's open and tessellation of every product of an IFC file, for comparison with
// the engine's own tessellation (single-threaded, the file read into memory beforehand).
//   node webIfcTessellate.js <node_modules folder> FILE.ifc [CIRCLE_SEGMENTS] [REPEAT]
// Prints one JSON line: the best open and tessellation times of REPEAT runs (default 3) in ms
// with the CPU time of the same run (user and system), products with geometry, triangles and
// the peak resident memory of this process in MB.
'use strict';
const fs = require('fs');
const path = require('path');

async function main() {
  const [modules, file, segmentsText, repeatText] = process.argv.slice(2);
  const repeat = Math.max(1, Number(repeatText) || 3);
  const W = require(path.join(modules, 'web-ifc', 'web-ifc-api-node.js'));
  const api = new W.IfcAPI();
  await api.Init(undefined, true);
  if (api.SetLogLevel && W.LogLevel) api.SetLogLevel(W.LogLevel.LOG_LEVEL_OFF);
  const data = new Uint8Array(fs.readFileSync(file));
  let openMs = Infinity, tessellateMs = Infinity, products = 0, triangles = 0;
  let openCpuMs = 0, tessellateCpuMs = 0;
  const cpu = (usage) => (usage.user + usage.system) / 1000;
  for (let r = 0; r < repeat; r++) {
    const c0 = process.cpuUsage();
    const t0 = process.hrtime.bigint();
    const model = api.OpenModel(data,
      { COORDINATE_TO_ORIGIN: false, CIRCLE_SEGMENTS: Number(segmentsText) || 36 });
    const t1 = process.hrtime.bigint();
    const c1 = process.cpuUsage();
    products = 0;
    triangles = 0;
    api.StreamAllMeshes(model, (mesh) => {
      products += 1;
      const geometries = mesh.geometries;
      for (let i = 0; i < geometries.size(); i++) {
        const geometry = api.GetGeometry(model, geometries.get(i).geometryExpressID);
        const indices = api.GetIndexArray(geometry.GetIndexData(), geometry.GetIndexDataSize());
        api.GetVertexArray(geometry.GetVertexData(), geometry.GetVertexDataSize());
        triangles += indices.length / 3;
        geometry.delete();
      }
    });
    const t2 = process.hrtime.bigint();
    const c2 = process.cpuUsage();
    if (Number(t2 - t0) / 1e6 < openMs + tessellateMs) {
      openMs = Number(t1 - t0) / 1e6;
      tessellateMs = Number(t2 - t1) / 1e6;
      openCpuMs = cpu(c1) - cpu(c0);
      tessellateCpuMs = cpu(c2) - cpu(c1);
    }
    api.CloseModel(model);
  }
  const peak = fs.readFileSync('/proc/self/status', 'utf8').match(/VmHWM:\s+(\d+)/);
  console.log(JSON.stringify({ openMs, openCpuMs, tessellateMs, tessellateCpuMs, products, triangles,
    peakMB: peak ? Number(peak[1]) / 1024 : null }));
}

main().catch((e) => { console.error(e); process.exit(1); });
