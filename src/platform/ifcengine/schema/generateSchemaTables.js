#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Generates the engine's IFC schema tables (C++ source) from the schema definitions that the
// web-ifc package ships: its ifc-schema.d.ts (entities with their explicit attributes, defined
// types, enumerations, selects) and its inverse attribute definitions.
//   node generateSchemaTables.js <node_modules folder> <output folder>
// Writes ifcSchemaTables_<SCHEMA>.cpp for IFC2X3, IFC4 and IFC4X3. The output is build output and
// never committed.
'use strict';
const fs = require('fs');
const path = require('path');

const [modulesDir, outDir] = process.argv.slice(2);
if (!modulesDir || !outDir) {
  console.error('usage: node generateSchemaTables.js <node_modules folder> <output folder>');
  process.exit(2);
}
const webIfcDir = path.join(modulesDir, 'web-ifc');
const W = require(path.join(webIfcDir, 'web-ifc-api-node.js'));
const dts = fs.readFileSync(path.join(webIfcDir, 'ifc-schema.d.ts'), 'utf8');

// Value kinds of the engine interface.
const ADB = 1, AGGR = 2, BOOLEAN = 4, ENUM = 5, INSTANCE = 6, INTEGER = 7, LOGICAL = 8, REAL = 9,
  STRING = 10;
// Numeric defined types whose underlying type is INTEGER (the package lists all numbers alike).
const integerTypes = new Set(['IfcInteger', 'IfcPositiveInteger', 'IfcDayInMonthNumber',
  'IfcDayInWeekNumber', 'IfcMonthInYearNumber', 'IfcYearNumber', 'IfcHourInDay', 'IfcMinuteInHour',
  'IfcDimensionCount', 'IfcTimeStamp', 'IfcIntegerCountRateMeasure', 'IfcCardinalPointReference']);

const schemas = [['IFC2X3', 1], ['IFC4', 2], ['IFC4X3', 3]];
const blocks = dts.split(/^export declare namespace (\w+) \{$/m);
const bodies = {};
for (let b = 1; b < blocks.length; b += 2) bodies[blocks[b]] = blocks[b + 1];

fs.mkdirSync(outDir, { recursive: true });
for (const [schema, index] of schemas) {
  if (!bodies[schema]) throw new Error(`schema ${schema} not found in ifc-schema.d.ts`);
  const text = generate(schema, bodies[schema], W.InversePropertyDef[index] || {});
  const file = path.join(outDir, `ifcSchemaTables_${schema}.cpp`);
  // Leave an unchanged file alone so that the build does not recompile it.
  if (!fs.existsSync(file) || fs.readFileSync(file, 'utf8') !== text) fs.writeFileSync(file, text);
}

function generate(schema, body, inverseDefs) {
  const entities = {}, types = {};
  const classRe = /^ {4}class (\w+)(?: extends (\w+))? \{\n([\s\S]*?)^ {4}\}/gm;
  let m;
  while ((m = classRe.exec(body))) {
    const [, cls, extendsName, inner] = m;
    const parent = extendsName === 'IfcLineObject' ? undefined : extendsName;
    if (/^\s+static (\w+): any;/m.test(inner)) { types[cls] = { category: 'Enumeration', kind: ENUM }; continue; }
    const ctor = inner.match(/constructor\((.*)\);/);
    const valueField = inner.match(/^\s+value: (.*);$/m);
    if (parent === 'NumberHandle') {
      types[cls] = { category: 'Defined', kind: integerTypes.has(cls) ? INTEGER : REAL };
      continue;
    }
    if (!ctor || (valueField && !parent)) {
      const v = valueField ? valueField[1] : 'number';
      let kind = STRING;
      if (v === 'boolean') kind = BOOLEAN;
      else if (v === 'logical') kind = LOGICAL;
      else if (/^Array</.test(v)) kind = AGGR;
      else if (v === 'number') kind = integerTypes.has(cls) ? INTEGER : REAL;
      types[cls] = { category: 'Defined', kind };
      continue;
    }
    const attributes = splitTop(ctor[1]).filter(Boolean).map((p) => {
      const i = p.indexOf(':');
      const name = p.slice(0, i).trim();
      let t = p.slice(i + 1).trim();
      const optional = /\| null$/.test(t);
      t = t.replace(/ \| null$/, '');
      let depth = (t.match(/\[\]/g) || []).length;
      t = t.replace(/\[\]/g, '');
      const arr = t.match(/^Array<(.*)>$/);
      if (arr) { depth += 1; t = arr[1]; }
      t = t.replace(/^\((.*)\)$/, '$1');
      const h = t.match(/^\(?Handle<(\w+)> \| \w+\)?$/);
      return { name, type: h ? h[1] : t, optional, depth };
    });
    entities[cls] = { parent: parent || null, attributes };
  }
  for (const s of body.matchAll(/^ {4}type (\w+) = (.*);$/gm)) {
    types[s[1]] = { category: 'Select', members: s[2].split('|').map((x) => x.trim()) };
  }
  // A select of entities only is read as an instance, any other select as a typed value.
  const selectKind = (name, seen = new Set()) => {
    if (seen.has(name)) return INSTANCE;
    seen.add(name);
    for (const member of types[name].members) {
      if (entities[member]) continue;
      if (types[member] && types[member].category === 'Select') {
        if (selectKind(member, seen) !== INSTANCE) return ADB;
        continue;
      }
      return ADB;
    }
    return INSTANCE;
  };
  for (const [name, t] of Object.entries(types)) if (t.category === 'Select') t.kind = selectKind(name);

  const kindOf = (a) => {
    if (a.depth > 0) return AGGR;
    if (entities[a.type]) return INSTANCE;
    if (types[a.type]) return types[a.type].kind;
    if (/NumberHandle|number/.test(a.type)) return REAL;
    if (a.type === 'string') return STRING;
    if (a.type === 'boolean') return BOOLEAN;
    if (a.type === 'logical') return LOGICAL;
    return ADB;
  };
  const typeNameOf = (a) => (entities[a.type] || types[a.type]) ? a.type.toUpperCase() : '';

  // The package leaves out inherited attributes that a subtype redeclares as derived (written
  // as '*' in files), so an entity's own attributes are those after the inherited ones it kept.
  const fullAttributes = (n) => {
    const e = entities[n];
    if (e.full) return e.full;
    const inherited = e.parent ? fullAttributes(e.parent) : [];
    e.full = inherited.concat(ownAttributes(n));
    return e.full;
  };
  const ownAttributes = (n) => {
    const e = entities[n];
    const inherited = e.parent ? fullAttributes(e.parent) : [];
    let j = 0;
    e.derivedMask = 0n;
    inherited.forEach((a, i) => {
      if (e.attributes[j] && e.attributes[j].name === a.name) j++;
      else if (i < 64) e.derivedMask |= 1n << BigInt(i);
      else throw new Error(`${schema}.${n}.${a.name}: derived beyond 64 attributes`);
    });
    const own = e.attributes.slice(j);
    for (const a of own) {
      if (inherited.some((x) => x.name === a.name)) throw new Error(`${schema}.${n}.${a.name}: order`);
    }
    return own;
  };
  const names = Object.keys(entities).sort((a, b) => (a.toUpperCase() < b.toUpperCase() ? -1 : 1));
  const indexOf = Object.fromEntries(names.map((n, i) => [n, i]));
  const byCode = {};
  for (const n of names) byCode[W[n.toUpperCase()]] = n;
  const allInverses = (n) => (inverseDefs[W[n.toUpperCase()]] || []);

  const entityRows = [], attributeRows = [], inverseRows = [];
  for (const n of names) {
    const e = entities[n];
    const own = ownAttributes(n);
    const firstAttribute = attributeRows.length;
    for (const a of own) {
      attributeRows.push(`    {"${a.name}", "${typeNameOf(a)}", ${kindOf(a)}, ${a.optional}, ${a.depth}},`);
    }
    const parentInverseNames = new Set(e.parent ? allInverses(e.parent).map((x) => x[0]) : []);
    const firstInverse = inverseRows.length;
    let ownInverses = 0;
    for (const [name, code, forIndex, aggregate] of allInverses(n)) {
      if (parentInverseNames.has(name)) continue;
      const source = byCode[code];
      if (!source || !fullAttributes(source)[forIndex]) {
        throw new Error(`${schema}.${n}.${name}: unknown inverse source ${code}/${forIndex}`);
      }
      inverseRows.push(`    {"${name}", ${indexOf[source]}, ${forIndex}, ${aggregate}},`);
      ownInverses += 1;
    }
    entityRows.push(`    {"${n}", "${n.toUpperCase()}", ${e.parent ? indexOf[e.parent] : -1}, ` +
      `${firstAttribute}, ${own.length}, ${firstInverse}, ${ownInverses}, ` +
      `0x${e.derivedMask.toString(16)}ull},`);
  }
  const typeNames = Object.keys(types).sort((a, b) => (a.toUpperCase() < b.toUpperCase() ? -1 : 1));
  const typeRows = typeNames.map((t) =>
    `    {"${t}", "${t.toUpperCase()}", TypeCategory::${types[t].category}, ${types[t].kind}},`);

  const fn = `${schema.toLowerCase()}Tables`;
  return `// Generated by generateSchemaTables.js from the web-ifc package's schema definitions.
// Do not edit; do not commit.
#include "platform/ifcengine/SchemaTables.h"

namespace ifcengine {
namespace {

const EntityDef entities[] = {
${entityRows.join('\n')}
};

const AttributeDef attributes[] = {
${attributeRows.join('\n')}
};

const InverseDef inverses[] = {
${inverseRows.join('\n')}
};

const TypeDef types[] = {
${typeRows.join('\n')}
};

} // namespace

const SchemaTables& ${fn}()
{
    static const SchemaTables tables { "${schema}", entities, ${entityRows.length}, attributes,
        ${attributeRows.length}, inverses, ${inverseRows.length}, types, ${typeRows.length} };
    return tables;
}

} // namespace ifcengine
`;
}

function splitTop(s) {
  // Splits a parameter list at the commas outside (), <> and [].
  const parts = [];
  let depth = 0, cur = '';
  for (const ch of s) {
    if ('(<['.includes(ch)) depth++;
    if (')>]'.includes(ch)) depth--;
    if (ch === ',' && depth === 0) { parts.push(cur.trim()); cur = ''; } else cur += ch;
  }
  parts.push(cur.trim());
  return parts;
}
