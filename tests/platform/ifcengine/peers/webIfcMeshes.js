#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Tessellates every product of an IFC file with web-ifc and prints, as one JSON array, each
// product's #n, entity, triangle area and enclosed volume (web-ifc outputs metres, Y up; the
// area and the volume do not depend on the turn).
//   node webIfcMeshes.js <node_modules folder> FILE.ifc CIRCLE_SEGMENTS
'use strict';
const fs = require('fs');
const path = require('path');

async function main() {
  const [modules, file, segmentsText] = process.argv.slice(2);
  const W = require(path.join(modules, 'web-ifc', 'web-ifc-api-node.js'));
  const api = new W.IfcAPI();
  await api.Init(undefined, true);
  if (api.SetLogLevel && W.LogLevel) api.SetLogLevel(W.LogLevel.LOG_LEVEL_OFF);
  const model = api.OpenModel(new Uint8Array(fs.readFileSync(file)),
    { COORDINATE_TO_ORIGIN: false, CIRCLE_SEGMENTS: Number(segmentsText) || 36 });
  const products = new Map();
  api.StreamAllMeshes(model, (mesh) => {
    let p = products.get(mesh.expressID);
    if (!p) {
      p = { id: mesh.expressID, type: String(api.GetNameFromTypeCode(api.GetLineType(model, mesh.expressID))),
        area: 0, volume: 0 };
      products.set(mesh.expressID, p);
    }
    const geometries = mesh.geometries;
    for (let i = 0; i < geometries.size(); i++) {
      const placed = geometries.get(i);
      const geometry = api.GetGeometry(model, placed.geometryExpressID);
      const v = api.GetVertexArray(geometry.GetVertexData(), geometry.GetVertexDataSize());
      const ix = api.GetIndexArray(geometry.GetIndexData(), geometry.GetIndexDataSize());
      const m = placed.flatTransformation;
      const at = (k) => {
        const x = v[k * 6], y = v[k * 6 + 1], z = v[k * 6 + 2];
        return [m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
          m[2] * x + m[6] * y + m[10] * z + m[14]];
      };
      for (let t = 0; t + 2 < ix.length; t += 3) {
        const a = at(ix[t]), b = at(ix[t + 1]), c = at(ix[t + 2]);
        const u = [b[0] - a[0], b[1] - a[1], b[2] - a[2]], w = [c[0] - a[0], c[1] - a[1], c[2] - a[2]];
        const n = [u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]];
        p.area += 0.5 * Math.hypot(n[0], n[1], n[2]);
        p.volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0])
          + a[2] * (b[0] * c[1] - b[1] * c[0])) / 6;
      }
      geometry.delete();
    }
  });
  api.CloseModel(model);
  process.stdout.write(JSON.stringify([...products.values()]));
}

main().catch((e) => { console.error(e); process.exit(1); });
