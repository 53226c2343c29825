// The catalogue reader against the real dish table and against tables it
// must refuse, each refusal naming the file and line. Needs no packages:
//   node --test tools/photos/test/
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { readCatalogue } from '../lib/catalogue.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const realCatalogue = join(repo, 'screens', 'catalogue', 'DishCatalogue.cpp');

const ROW = '    {.page = "Form3", .pictureBox = "Picture1", .box = {120, 840, 3135, 1815}, .photoSize = {200, 116}, .dishName = "鶏の唐揚げ"},';

function tableFile(lines) {
  const path = join(mkdtempSync(join(tmpdir(), 'catalogue-')), 'DishCatalogue.cpp');
  writeFileSync(path, ['// before', 'constexpr DishEntry Dishes[] = {', ...lines, '};', ''].join('\n'));
  return path;
}

test('the real table gives its 171 photographs, each file once', () => {
  const rows = readCatalogue(realCatalogue);
  assert.equal(rows.length, 171);
  assert.equal(new Set(rows.map((row) => row.file)).size, 171);
  assert.deepEqual(rows[0], {
    page: 'Form3', pictureBox: 'Picture1', width: 200, height: 116,
    dishName: '鶏の唐揚げ', caption: '鶏の唐揚げ', file: 'form3-picture1.jpg',
  });
});

test('a caption, blanks and comments between rows are read', () => {
  const path = tableFile([
    '',
    '    // a page',
    '    {.page = "Form9", .pictureBox = "Picture2", .box = {1, 2, 3, 4}, .photoSize = {20, 10}, .dishName = "かつ", .caption = "かつ, 大"},',
  ]);
  const [row] = readCatalogue(path);
  assert.equal(row.caption, 'かつ, 大');
  assert.equal(row.file, 'form9-picture2.jpg');
});

const refused = [
  ['a row split over two lines', ['    {.page = "Form3", .pictureBox = "Picture1",', '     .box = {1, 2, 3, 4}, .photoSize = {2, 1}, .dishName = "x"},'], /:3: not one whole catalogue row/],
  ['a comment after a row', [ROW + ' // note'], /:3: not one whole catalogue row/],
  ['an unknown field', [ROW.replace('.dishName', '.dish')], /:3: unknown field \.dish/],
  ['a missing field', [ROW.replace(', .photoSize = {200, 116}', '')], /:3: field \.photoSize missing/],
  ['a box of three numbers', [ROW.replace('{120, 840, 3135, 1815}', '{120, 840, 3135}')], /:3: \.box must hold 4 numbers/],
  ['a field given twice', [ROW.replace('"},', '", .dishName = "y"},')], /:3: field \.dishName given twice/],
  ['the same picture twice', [ROW, ROW], /:4: Form3 Picture1 already on line 3/],
  ['an empty table', [], /:3: the dish table is empty/],
];

for (const [what, lines, message] of refused) {
  test(`refused: ${what}`, () => {
    assert.throws(() => readCatalogue(tableFile(lines)), message);
  });
}

test('refused: a table with no end, or none at all', () => {
  const open = tableFile([ROW]);
  writeFileSync(open, ['constexpr DishEntry Dishes[] = {', ROW, ''].join('\n'));
  assert.throws(() => readCatalogue(open), /no closing "\};"/);
  writeFileSync(open, 'int x;\n');
  assert.throws(() => readCatalogue(open), /no "constexpr DishEntry Dishes\[\] = \{" line/);
});
