// Duration texts: each formatter writes its notation and reads its own
// output back; texts that cannot be read give the precise message.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "valeurs/FormateurDuree.h"
#include "valeurs/tests/DureesEssai.h"

namespace tessaron {
namespace {

using essai::Minutes;
using essai::Secondes;

// Checks each duration formatter in both directions: the text it writes, the texts it accepts and
// the message it gives for those it refuses. TryChaineEnDuree returns an empty result on success
// and an error otherwise, so the assertions on it read inverted: ASSERT_FALSE means the text was
// read. Message turns that result into a string, and this prefix opens the error texts it is
// compared with. The decimal formatters also depend on module-wide settings, which
// SeparateurDecimal changes for the length of a test.
const UString KPrefixe = u"Impossible de convertir en durée la chaîne ";

// The decimal separator of the module, for one test.
class SeparateurDecimal {
 public:
  // The settings are saved before being changed: the member initializer runs ahead of the
  // constructor's body.
  explicit SeparateurDecimal(char16_t c) : FAvant(ParametresTextesDurees().Nombres) {
    ParametresTextesDurees().Nombres.SeparateurDecimal = c;
    ParametresTextesDurees().Nombres.SeparateurMilliers = u' ';
  }
  // Restoring in the destructor also covers a test that leaves early through an ASSERT; otherwise
  // the point would leak into later tests that expect the comma.
  ~SeparateurDecimal() { ParametresTextesDurees().Nombres = FAvant; }

 private:
  TParametresFormat FAvant;
};

UString Message(const TCustomFormateurDuree& f, UStringView s) {
  TypeDuree d;
  auto e = f.TryChaineEnDuree(s, d);
  // "(lu)" marks a text that was read, so a missing error shows up as a plain mismatch. On failure
  // the duration must be NaN, which a caller cannot mistake for a zero duration.
  if (!e) return u"(lu)";
  EXPECT_TRUE(d.EstNAN());
  return e->GetMessage();
}

TEST(FormateurHeuresMinutes, Ecriture) {
  // The arguments are the hour separator, the minute unit, which may be empty, and the thousands
  // separator of the hours.
  TFormateurDureeEnHeuresEtMinutes f(u"h", u"", u" ");
  EXPECT_EQ(f.DureeEnChaine(Minutes(90)), u"1h30");
  EXPECT_EQ(f.DureeEnChaine(Minutes(0)), u"0h00");
  EXPECT_EQ(f.DureeEnChaine(Minutes(12345 * 60)), u"12 345h00");
  // The sign is written apart from the hours, because a zero hour count could not carry it.
  EXPECT_EQ(f.DureeEnChaine(Minutes(-5)), u"- 0h05");
  EXPECT_EQ(f.DureeEnChaine(Secondes(30)), u"0h01");  // halves up
  EXPECT_EQ(f.DureeEnChaine(TypeDuree(std::numeric_limits<double>::quiet_NaN())), u"");
  EXPECT_EQ(f.DureeEnChaine(TypeDuree(std::numeric_limits<double>::infinity())), u"");
  TFormateurDureeEnHeuresEtMinutes g(u"H", u"MN", u".");
  EXPECT_EQ(g.DureeEnChaine(Minutes(1000 * 60 + 7)), u"1.000H07MN");
}

TEST(FormateurHeuresMinutes, RelitSaPropreSortie) {
  for (const auto& f : {TFormateurDureeEnHeuresEtMinutes(u"h", u"", u" "),
                        TFormateurDureeEnHeuresEtMinutes(u"h", u"mn", u"\u00A0"),
                        TFormateurDureeEnHeuresEtMinutes(u"H", u"", u"")}) {
    // The values cover a negative duration under one hour, where the sign stands before "0h", and
    // hour counts above 999, where the thousands separator must be read back as well: 100000
    // minutes are 1666 hours 40.
    for (int m :
         {0, 1, 59, 60, 61, 90, 1439, 1440, 100000, 12345 * 60, -1, -5, -45, -61, -100000}) {
      SCOPED_TRACE(m);
      TypeDuree d;
      const UString s = f.DureeEnChaine(Minutes(m));
      // An assertion rather than an expectation: after a failed read d is NaN, and comparing it
      // would only add noise.
      ASSERT_FALSE(f.TryChaineEnDuree(s, d)) << VersUtf8(s);
      EXPECT_EQ(d, Minutes(m)) << VersUtf8(s);
    }
  }
}

TEST(FormateurHeuresMinutes, Lecture) {
  TFormateurDureeEnHeuresEtMinutes f(u"h", u"", u"");
  struct Cas {
    const char16_t* Texte;
    double Minutes;
  };
  // A number without a unit is minutes. The hour letter is accepted in either case, spaces,
  // parentheses and a leading plus are tolerated, a closing parenthesis needs no opening one, and
  // two minus signs cancel out.
  const Cas LCas[] = {
      {u"1h30", 90}, {u"1 h 30", 90}, {u"(1h30)", 90}, {u"-0h45", -45},  {u"45", 45},
      {u"1h", 60},   {u"1H05", 65},   {u"1h30)", 90},  {u" ( +2h", 120}, {u"--1h", 60},
  };
  for (const auto& c : LCas) {
    TypeDuree d;
    EXPECT_FALSE(f.TryChaineEnDuree(c.Texte, d)) << VersUtf8(c.Texte);
    EXPECT_EQ(d, Minutes(c.Minutes)) << VersUtf8(c.Texte);
    EXPECT_EQ(f.ChaineEnDuree(c.Texte), Minutes(c.Minutes));
  }
}

TEST(FormateurHeuresMinutes, Erreurs) {
  TFormateurDureeEnHeuresEtMinutes f(u"h", u"", u"");
  struct Cas {
    const char16_t* Texte;
    const char16_t* Detail;
  };
  // Detail is what follows the quoted input in the message. An empty one means the general
  // sentence stands alone, with no precise cause given.
  const Cas LCas[] = {
      {u"1h70", u" Nombre de minutes incorrect \"70\"."},
      {u"30 1h", u""},  // hours after minutes
      {u"1h2h", u""},   // hours twice
      {u"", u""},       // nothing read
      {u" ( ", u""},
      {u"1h30) x", u" Caractère inattendu \")\" après \"1h30\"."},
      {u"1x30", u""},
      {u"99999999999h", u""},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(Message(f, c.Texte), KPrefixe + u"\"" + c.Texte + u"\"." + c.Detail)
        << VersUtf8(c.Texte);

  TFormateurDureeEnHeuresEtMinutes g(u"h", u"mn", u" ");
  // "s" is no unit character here: the minutes come twice.
  EXPECT_EQ(Message(g, u"1h30s"), KPrefixe + u"\"1h30s\".");
  // Unlike "s", "m" is a letter of the unit "mn", so it is taken as an attempt at a unit and the
  // message lists the known ones.
  EXPECT_EQ(
      Message(g, u"1h30m"),
      KPrefixe + u"\"1h30m\". Unité inconnue \"m\", les unités connues sont \"h\" et \"mn\".");
  // A thousands separator outside the hours.
  EXPECT_EQ(Message(g, u"1h3 0"),
            KPrefixe + u"\"1h3 0\". Caractère inattendu \" \" après \"1h3\".");
  TFormateurDureeEnHeuresEtMinutes k(u"h", u"", u"");
  // A single H is accepted for "h"; here the two letters after the minutes are taken together and
  // quoted as one unknown separator.
  EXPECT_EQ(Message(k, u"1H30HH"),
            KPrefixe + u"\"1H30HH\". Séparateur horaire inconnu \"HH\" au lieu de \"h\".");

  // The same text throws, or gives the default, depending on the entry point. The default is not
  // used when the text can be read, as the last line shows.
  EXPECT_THROW(f.ChaineEnDuree(u"1h70"), Exception);
  EXPECT_EQ(f.ChaineEnDureeDef(u"1h70", Minutes(5)), Minutes(5));
  EXPECT_EQ(f.ChaineEnDureeDef(u"1h10", Minutes(5)), Minutes(70));
}

TEST(FormateurHeuresMinutesSecondes, EcritureEtLecture) {
  TFormateurDureeEnHeuresEtMinutesEtSecondes f(u"h", u"mn", u"s", u" ");
  // 3723 seconds are 3600 + 2 * 60 + 3. Minutes and seconds take two digits and are written even
  // when zero.
  EXPECT_EQ(f.DureeEnChaine(Secondes(3723)), u"1h 02mn 03s");
  EXPECT_EQ(f.DureeEnChaine(Secondes(-59)), u"- 0h 00mn 59s");
  EXPECT_EQ(f.DureeEnChaine(Secondes(1234 * 3600)), u"1 234h 00mn 00s");
  for (int s : {0, 1, 59, 61, 3599, 3723, 86399, -1, -3723, 1234 * 3600}) {
    TypeDuree d;
    const UString t = f.DureeEnChaine(Secondes(s));
    ASSERT_FALSE(f.TryChaineEnDuree(t, d)) << VersUtf8(t);
    EXPECT_EQ(d, Secondes(s)) << VersUtf8(t);
  }
  EXPECT_EQ(f.ChaineEnDuree(u"2mn"), Secondes(120));
  // A bare number means seconds in this formatter, not minutes, even right after the hours: "1h
  // 15" is 3600 + 15 = 3615 seconds.
  EXPECT_EQ(f.ChaineEnDuree(u"45"), Secondes(45));
  EXPECT_EQ(f.ChaineEnDuree(u"1h 15"), Secondes(3615));
  EXPECT_EQ(Message(f, u"1h 75mn"), KPrefixe + u"\"1h 75mn\". Nombre de minutes incorrect \"75\".");
  EXPECT_EQ(Message(f, u"1h 75s"), KPrefixe + u"\"1h 75s\". Nombre de secondes incorrect \"75\".");
  EXPECT_EQ(Message(f, u"3s 1mn"), KPrefixe + u"\"3s 1mn\".");  // nothing after the seconds
  EXPECT_EQ(Message(f, u"1mn 1h"), KPrefixe + u"\"1mn 1h\".");  // no hours after minutes
  EXPECT_EQ(Message(f, u"1j"), KPrefixe + u"\"1j\".");          // seconds, then a character
  // The space changes the diagnosis: with it the message blames the character after the 4, without
  // it the whole run "mns" is reported as an unknown unit.
  EXPECT_EQ(Message(f, u"4 mns"), KPrefixe + u"\"4 mns\". Caractère inattendu \" \" après \"4\".");
  EXPECT_EQ(Message(f, u"4mns"), KPrefixe +
                                     u"\"4mns\". Unité inconnue \"mns\", les unités connues sont "
                                     u"\"h\", \"mn\" et \"s\".");
}

TEST(FormateurHeuresCentiemes, MinutesEntieresEnCentiemesEntiers) {
  SeparateurDecimal LPoint(u'.');
  TFormateurDureeEnHeuresEtCentiemes f;
  EXPECT_EQ(f.DureeEnChaine(Minutes(61)), u"1.02");
  EXPECT_EQ(f.DureeEnChaine(Minutes(90)), u"1.50");
  EXPECT_EQ(f.DureeEnChaine(Minutes(-1)), u"-0.02");
  TypeDuree d;
  // 1.02 hours are 61.2 minutes by plain arithmetic. Reading gives 61 because it uses the inverse
  // of the hundredths grid, not a multiplication.
  ASSERT_FALSE(f.TryChaineEnDuree(u"1.02", d));
  EXPECT_EQ(d, Minutes(61));
  for (int m : {0, 1, 2, 59, 61, 90, 1000, -61}) {
    ASSERT_FALSE(f.TryChaineEnDuree(f.DureeEnChaine(Minutes(m)), d));
    EXPECT_EQ(d, Minutes(m)) << m;
  }
  EXPECT_EQ(Message(f, u"1,02"), KPrefixe + u"\"1,02\".");
  EXPECT_EQ(Message(f, u"abc"), KPrefixe + u"\"abc\".");
}

TEST(FormateurNombreDecimal, SeparateurDeLaLocale) {
  TFormateurDureeEnNombreDecimalDHeures f;
  // No SeparateurDecimal here: the test relies on the module's own comma, which earlier tests must
  // have restored.
  EXPECT_EQ(f.DureeEnChaine(Minutes(90)), u"1,50");
  EXPECT_EQ(f.DureeEnChaine(Minutes(61)), u"1,02");  // 1.0166 hours
  EXPECT_EQ(f.ChaineEnDuree(u" 1,5 "), Minutes(90));
  EXPECT_EQ(f.ChaineEnDuree(u"-2"), Minutes(-120));
  EXPECT_EQ(Message(f, u"1.5"), KPrefixe + u"\"1.5\".");
  EXPECT_EQ(Message(f, u""), KPrefixe + u"\"\".");
}

TEST(FormateurSequences, EcritureEtLecture) {
  SeparateurDecimal LPoint(u'.');
  TFormateurDureeEnSequences f;
  // With no sequence duration set there is nothing to divide by, and the text is empty.
  EXPECT_EQ(f.DureeEnChaine(Minutes(55)), u"");  // no sequence duration yet
  f.SetDureeSequence(55);
  EXPECT_EQ(f.DureeSequence(), 55u);
  EXPECT_EQ(f.DureeEnChaine(Minutes(110)), u"2.00");
  EXPECT_EQ(f.DureeEnChaine(Minutes(55 * 1500)), u"1 500.00");
  // The reading rounds to whole minutes, ties going to the even one: 1.5 * 55 = 82.5 gives 82,
  // while 0.5 * 55 = 27.5 gives 28.
  EXPECT_EQ(f.ChaineEnDuree(u"1.5"), Minutes(82));  // 82.5 minutes: halves to even
  EXPECT_EQ(f.ChaineEnDuree(u"0.5"), Minutes(28));  // 27.5 minutes
  EXPECT_EQ(f.ChaineEnDuree(u"2"), Minutes(110));
  EXPECT_EQ(Message(f, u"deux"), KPrefixe + u"\"deux\".");
}

TEST(FormateurPourDebogage, EcritureEtLecture) {
  TFormateurDureePourDebogage f;
  const double LInf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(f.DureeEnChaine(TypeDuree(std::numeric_limits<double>::quiet_NaN())), u"NAN");
  EXPECT_EQ(f.DureeEnChaine(TypeDuree(LInf)), u"+ infini");
  EXPECT_EQ(f.DureeEnChaine(TypeDuree(-LInf)), u"- infini");
  // A duration within the comparison tolerance of zero is written as zero.
  EXPECT_EQ(f.DureeEnChaine(TypeDuree(1E-13)), u"0");
  EXPECT_EQ(f.DureeEnChaine(TypeDuree(1.5)), u"1.5 soit 1 jour 12 heures");
  UString LParties = f.DureeEnChaine(Secondes(2 * 86400 + 3600 + 120 + 1.25));
  // Only the part from " soit" on is compared, as the number before it is a long decimal fraction
  // of a day.
  EXPECT_EQ(LParties.substr(LParties.find(u" soit")),
            u" soit 2 jours 1 heure 2 minutes 1 seconde 250 milli-secondes");
  // Parts equal to zero are left out, and the singular is used for 1.
  EXPECT_EQ(f.DureeEnChaine(Minutes(1)).substr(f.DureeEnChaine(Minutes(1)).find(u" soit")),
            u" soit 1 minute");
  EXPECT_EQ(f.DureeEnChaine(TypeDuree(-0.5)), u"-0.5 soit-  12 heures");
  UString t = f.DureeEnChaine(Secondes(2.5));
  EXPECT_EQ(t.substr(t.find(u" soit")), u" soit 2 secondes 500 milli-secondes");

  EXPECT_TRUE(f.ChaineEnDuree(u"NAN").EstNAN());
  EXPECT_EQ(f.ChaineEnDuree(u"+ infini").FValeur, LInf);
  EXPECT_EQ(f.ChaineEnDuree(u"- infini").FValeur, -LInf);
  // The number in front decides the value; the words after "soit" repeat it for the reader. It
  // uses a point whatever the module's separator, so "1,5" below fails.
  EXPECT_EQ(f.ChaineEnDuree(u"1.5 soit 1 jour 12 heures").FValeur, 1.5);
  EXPECT_EQ(f.ChaineEnDuree(u"0").FValeur, 0.0);
  EXPECT_EQ(Message(f, u"1,5"), KPrefixe + u"\"1,5\".");
}

TEST(LectureReel, FormesAdmises) {
  double v = 0;
  EXPECT_TRUE(detail::LireReel(u"+1,25", u',', v));
  EXPECT_EQ(v, 1.25);
  EXPECT_TRUE(detail::LireReel(u"1e3", u',', v));
  EXPECT_EQ(v, 1000);
  // No thousands separator, second sign, bare sign or lone exponent is allowed, and "1.5" fails
  // because the separator passed is a comma.
  for (auto s : {u"", u"+", u"-", u"1,2,3", u"1 000", u"+-1", u"1.5", u"e"})
    EXPECT_FALSE(detail::LireReel(s, u',', v)) << VersUtf8(s);
}

}  // namespace
}  // namespace tessaron
