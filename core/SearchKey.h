#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The form in which the class and name of a food and the words a user types
// are compared by the search, so that the usual ways of writing one word in
// Japanese count as the same:
// - Unicode NFKC: full-width letters, digits and signs become ASCII
//   (ＡＢＣ is ABC), half-width katakana full-width (ｶﾂ is カツ, ｶﾞ is ガ),
//   the full-width blank an ASCII one; ① becomes 1 and ㈱ (株);
// - full case folding: ABC, abc and ａｂｃ are one;
// - hiragana become katakana (ICU's Hiragana-Katakana): かつ is カツ;
// - every dash (the Unicode property Dash: - ‐ ‑ ‒ – — ― − ﹣ － 〜 〰 and
//   more) and the tilde (~ and ～) become the long vowel mark ー, which
//   stays itself, so ラーメン, ﾗｰﾒﾝ, ラ-メン, ラ―メン and ら〜めん are one;
// - middle dots (・ ･ · ‧ ∙ ⋅) are dropped, so ハム・ソーセージ is also found
//   by ハムソーセージ.
// Kanji, and vowels written out (ラアメン), are left as they are.
namespace SearchKey {

QString fold(QStringView text);

// The folded words of a query: parts between blanks (ASCII, full-width or
// any other white space); empty parts are dropped.
QStringList words(QStringView query);

}  // namespace SearchKey
