// Reads the photograph rows back out of the C++ dish table. Every line
// between the table's opening and its closing "};" must be a blank, a
// comment or one whole row; anything else stops the run with its file and
// line, so that a reformatted row can never lose its picture unnoticed.
import { readFileSync } from 'node:fs';

const TABLE_START = /^\s*constexpr DishEntry Dishes\[\] = \{\s*$/;
const TABLE_END = /^\s*\};\s*$/;
const ROW = /^\s*\{(.*)\},\s*$/;
const FIELD = /^\.(\w+) = (?:"([^"\\]*)"|\{(\d+(?:, \d+)*)\})$/;

// What each field of a row holds: a text, or a brace list of so many numbers.
const FIELDS = {
  page: { text: true, required: true },
  pictureBox: { text: true, required: true },
  box: { numbers: 4, required: true },
  photoSize: { numbers: 2, required: true },
  dishName: { text: true, required: true },
  caption: { text: true, required: false },
};

// Splits "a, {1, 2}, "x, y"" at the commas that stand outside braces and
// quotes; null where a brace or a quote is left open.
function splitFields(body) {
  const parts = [];
  let depth = 0;
  let quoted = false;
  let start = 0;
  for (let i = 0; i < body.length; i++) {
    const c = body[i];
    if (c === '"') quoted = !quoted;
    else if (!quoted && c === '{') depth++;
    else if (!quoted && c === '}') depth--;
    else if (!quoted && depth === 0 && c === ',') {
      parts.push(body.slice(start, i).trim());
      start = i + 1;
    }
  }
  parts.push(body.slice(start).trim());
  return depth === 0 && !quoted ? parts : null;
}

function parseRow(line, where) {
  const row = ROW.exec(line);
  const parts = row && splitFields(row[1]);
  if (!parts) throw new Error(`${where}: not one whole catalogue row: ${line.trim()}`);
  const fields = {};
  for (const part of parts) {
    const m = FIELD.exec(part);
    if (!m) throw new Error(`${where}: cannot read field "${part}"`);
    const [, name, text, numbers] = m;
    const kind = FIELDS[name];
    if (!kind) throw new Error(`${where}: unknown field .${name}`);
    if (name in fields) throw new Error(`${where}: field .${name} given twice`);
    if (kind.text) {
      if (text === undefined) throw new Error(`${where}: .${name} must be a text`);
      fields[name] = text;
    } else {
      const values = numbers === undefined ? [] : numbers.split(', ').map(Number);
      if (values.length !== kind.numbers) throw new Error(`${where}: .${name} must hold ${kind.numbers} numbers`);
      fields[name] = values;
    }
  }
  for (const [name, kind] of Object.entries(FIELDS)) {
    if (kind.required && !(name in fields)) throw new Error(`${where}: field .${name} missing`);
  }
  return {
    page: fields.page,
    pictureBox: fields.pictureBox,
    width: fields.photoSize[0],
    height: fields.photoSize[1],
    dishName: fields.dishName,
    caption: fields.caption ?? fields.dishName,
    // The program finds a photograph by its page and box, in lower case.
    file: `${fields.page.toLowerCase()}-${fields.pictureBox.toLowerCase()}.jpg`,
  };
}

export function readCatalogue(path) {
  const lines = readFileSync(path, 'utf8').split('\n');
  const start = lines.findIndex((line) => TABLE_START.test(line));
  if (start < 0) throw new Error(`${path}: no "constexpr DishEntry Dishes[] = {" line`);
  const rows = [];
  const seen = new Map();
  for (let i = start + 1; i < lines.length; i++) {
    const line = lines[i];
    const where = `${path}:${i + 1}`;
    if (TABLE_END.test(line)) {
      if (rows.length === 0) throw new Error(`${where}: the dish table is empty`);
      return rows;
    }
    const trimmed = line.trim();
    if (trimmed === '' || trimmed.startsWith('//')) continue;
    const row = parseRow(line, where);
    const key = `${row.page} ${row.pictureBox}`;
    if (seen.has(key)) throw new Error(`${where}: ${key} already on line ${seen.get(key)}`);
    seen.set(key, i + 1);
    rows.push(row);
  }
  throw new Error(`${path}: the dish table has no closing "};"`);
}
