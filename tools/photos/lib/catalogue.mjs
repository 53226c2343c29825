// Reads the photograph rows back out of the C++ dish table, which keeps one
// row per line precisely so that this pattern stays simple.
import { readFileSync } from 'node:fs';

const ROW = /^\s*\{"(Form\d+)", "(Picture\d+)", \{(\d+), (\d+), (\d+), (\d+)\}, \{(\d+), (\d+)\}, "([^"]+)", "([^"]+)", ":\/photos\/([a-z0-9-]+\.jpg)"\},\s*$/;

export function readCatalogue(path) {
  const rows = [];
  for (const line of readFileSync(path, 'utf8').split('\n')) {
    const m = ROW.exec(line);
    if (!m) continue;
    rows.push({
      page: m[1],
      pictureBox: m[2],
      width: Number(m[7]),
      height: Number(m[8]),
      dishName: m[9],
      caption: m[10],
      file: m[11],
    });
  }
  if (rows.length === 0) throw new Error(`no catalogue rows found in ${path}`);
  return rows;
}
