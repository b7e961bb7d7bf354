// Encodings, text streams, entities, string operations, exception messages and
// French comparisons.
#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FluxTexte.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/noyau/RepertoireTemporaire.h"

namespace tessaron {
namespace {

// The view's length decides how many bytes are copied. A bare literal ends at its first zero byte,
// so data with zeros inside needs a string_view built with an explicit length, like the UTF-16
// rows below.
std::vector<uint8_t> Octets(std::string_view s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}

TEST(Encodage, PagesDeCodeEtMeilleureCorrespondance) {
  // One row is checked in both directions. Relu is kept apart from Texte because encoding can lose
  // characters: decoding then yields the replacement, not the original.
  struct Cas {
    TEncodage Encodage;
    const char16_t* Texte;
    std::string_view Octets;
    const char16_t* Relu;
  };
  // In the second row five UTF-16 units become four bytes: Ā gives A, ł gives l, the check mark
  // gives "?", and the surrogate pair gives a single "?".
  const Cas LCas[] = {
      {TEncodage::ANSI(), u"œ€é\u0081", "\x9C\x80\xE9\x81", u"œ€é\u0081"},
      // Not in code page 1252: best fit, else "?"; a surrogate pair is one character.
      {TEncodage::ANSI(), u"Āł\u2713\U0001F600", "Al??", u"Al??"},
      {TEncodage::ASCII(), u"Élève’s – «x» …", "Eleve's - <x> .", u"Eleve's - <x> ."},
      {TEncodage::ASCII(), u"ß€", "??", u"??"},
      {TEncodage::UTF8(), u"é\U0001F600", "\xC3\xA9\xF0\x9F\x98\x80", u"é\U0001F600"},
      {TEncodage::Unicode(), u"aé", std::string_view("a\0\xE9\0", 4), u"aé"},
      {TEncodage::BigEndianUnicode(), u"aé", std::string_view("\0a\0\xE9", 4), u"aé"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Texte));
    EXPECT_EQ(c.Encodage.Encoder(c.Texte), Octets(c.Octets));
    EXPECT_EQ(c.Encodage.Decoder(Octets(c.Octets)), c.Relu);
  }
  // A byte above 0x7F has no ASCII meaning and decodes to "?" instead of throwing.
  EXPECT_EQ(TEncodage::ASCII().Decoder(Octets("a\xE9")), u"a?");
  // Three bytes hold one whole UTF-16 unit and half of another; the odd last byte is dropped.
  EXPECT_EQ(TEncodage::Unicode().Decoder(Octets(std::string_view("a\0b", 3))), u"a");
}

// Gives each file test a path of its own process, so that two runs at the same time do not
// overwrite each other. Tests of one process share the name, which works because they run in turn
// and TearDown removes the file.
class FichierTexte : public ::testing::Test {
 protected:
  std::string FNom =
      VersUtf8(RepertoireTemporairePrive()) + "/texte-" + std::to_string(::getpid()) + ".txt";
  void TearDown() override { ::unlink(FNom.c_str()); }
  // Reads the raw bytes through a plain file stream, so that marks and lengths are checked without
  // the text code under test. The tests call it after the writing object has left its scope.
  std::vector<uint8_t> OctetsDuFichier() {
    TFileStream f(FNom, fmOpenRead);
    std::vector<uint8_t> b(static_cast<size_t>(f.GetSize()));
    f.ReadBuffer(b.data(), static_cast<int64_t>(b.size()));
    return b;
  }
};

TEST_F(FichierTexte, TexteVideNiMarqueNiOctet) {
  {
    TFichierTexte f(FNom, fmCreate);
    // The file gets some content first, so the empty write that follows must also cut the old text
    // away, not merely write nothing.
    f.EcrireContenu(u"ancien contenu", TEncodage::UTF8());
    EXPECT_EQ(f.EcrireContenu(u"", TEncodage::UTF8()), 0);
  }
  EXPECT_TRUE(OctetsDuFichier().empty());
  TFichierTexte f(FNom, fmOpenRead);
  // Starts non-empty to prove that reading an empty file clears the result.
  UString s = u"x";
  EXPECT_EQ(f.LireContenu(s, TEncodage::UTF8()), 0);
  EXPECT_EQ(s, u"");
}

TEST_F(FichierTexte, AllerRetourDetecteLaMarque) {
  const UString LTexte = u"Élève n°1 : 20 €\r\n";
  // The first three must be recognised by their mark, against the ANSI default given to the read
  // below. ANSI itself is found through that default.
  for (TEncodage e : {TEncodage::UTF8(), TEncodage::Unicode(), TEncodage::BigEndianUnicode(),
                      TEncodage::ANSI()}) {
    SCOPED_TRACE(e.CodePage());
    int64_t LEcrits;
    {
      TFichierTexte f(FNom, fmCreate);
      f.EcrireContenu(u"un texte plus long que le suivant, qui doit disparaître", e);
      // The count returned includes the mark, since it must equal the file's size. In UTF-8 the 18
      // characters take 23 bytes (É, è and ° take two each, € three), to which the mark is added.
      LEcrits = f.EcrireContenu(LTexte, e);
    }
    auto b = OctetsDuFichier();
    EXPECT_EQ(static_cast<int64_t>(b.size()), LEcrits);
    std::string_view m = e.Preambule();
    EXPECT_EQ(std::string(b.begin(), b.begin() + static_cast<long>(m.size())), std::string(m));

    TFichierTexte f(FNom, fmOpenRead);
    f.Seek(3, soBeginning);  // reading starts at 0 whatever the position
    UString s;
    // Starts as an encoding that is not in the list, so a read that left it untouched would fail
    // the last check.
    TEncodage LTrouve = TEncodage::ASCII();
    EXPECT_EQ(f.LireContenu(s, TEncodage::ANSI(), LTrouve), LEcrits);
    EXPECT_EQ(s, LTexte);
    EXPECT_EQ(LTrouve, e);
  }
}

// Code page 850 from ICU's table: French letters at their OEM places, the
// characters it lacks by their ASCII best fit.
TEST(Encodage, PageDeCode850) {
  const TEncodage e = TEncodage::OEM850();
  EXPECT_EQ(e.CodePage(), 850u);
  EXPECT_EQ(e.Encoder(u"éèàçÉ«"), (std::vector<uint8_t>{0x82, 0x8A, 0x85, 0x87, 0x90, 0xAE}));
  // The best fit works one character at a time: œ becomes a single "o", while € has no equivalent
  // and becomes "?".
  EXPECT_EQ(e.Encoder(u"œ€"), (std::vector<uint8_t>{'o', '?'}));
  std::vector<uint8_t> LTous(256);
  // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
  for (int i = 0; i < 256; ++i) LTous[size_t(i)] = uint8_t(i);
  const UString LTexte = e.Decoder(LTous);
  // Pins one known place of the table; the round trip alone would also pass with a permuted table.
  EXPECT_EQ(LTexte[0x82], u'é');
  EXPECT_EQ(e.Encoder(LTexte), LTous);  // the table is a bijection
}

TEST(FluxTexte, SansMarqueLEncodageParDefaut) {
  // These are the UTF-8 bytes of "été" without a mark. Read as ANSI, each byte becomes one
  // character: C3 gives Ã and A9 gives ©.
  TFluxMemoireTexte f(Octets("\xC3\xA9t\xC3\xA9"));
  UString s;
  TEncodage e;
  f.LireContenu(s, TEncodage::ANSI(), e);
  EXPECT_EQ(s, u"Ã©tÃ©");
  EXPECT_EQ(e, TEncodage::ANSI());
  // The same stream gives its whole text again although it has just been read, so the helper does
  // not depend on where the previous read stopped.
  EXPECT_EQ(LireTexteFlux(f, TEncodage::UTF8()), u"été");
}

TEST(FluxTexte, RessourceEnLectureSeule) {
  static const char KDonnees[] = "\xFE\xFF\0R\0\xE9\0s";
  // sizeof counts the literal's final zero, hence the - 1. A strlen would stop at the first zero
  // byte inside the data.
  TRessourceTexte r(KDonnees, sizeof KDonnees - 1);
  UString s;
  // Two bytes of big-endian mark and three units of two bytes make 8; the mark wins over the ANSI
  // default.
  EXPECT_EQ(r.LireContenu(s, TEncodage::ANSI()), 8);
  EXPECT_EQ(s, u"Rés");
  EXPECT_THROW(r.Write("x", 1), EStreamError);
  EXPECT_THROW(EcrireTexteFlux(r, u"x", TEncodage::UTF8()), EStreamError);
}

TEST(FluxTexte, EchappementXmlEtFinsDeLigne) {
  EXPECT_EQ(EchapperTexteXml(u"a<b>&\"c'", false), u"a&lt;b&gt;&amp;\"c'");
  // The flag adds the escaping of the double quote, which a quoted attribute value needs. The
  // apostrophe stays as it is in both modes.
  EXPECT_EQ(EchapperTexteXml(u"a<b>&\"c'", true), u"a&lt;b&gt;&amp;&quot;c'");
  // CR, LF and CR LF each count as one line end, but LF CR counts as two, which is why an empty
  // line appears between d and e.
  EXPECT_EQ(NormaliserFinsDeLigne(u"a\rb\nc\r\nd\n\re\r"), u"a\r\nb\r\nc\r\nd\r\n\r\ne\r\n");
}

TEST(Entites, Tables) {
  TEntitesSgml s;
  TEntitesXml x;
  EXPECT_EQ(s.EntiteDuCaractere(u'<'), u"&lt;");
  // The SGML table has no name for the apostrophe and falls back on its decimal code, whereas the
  // XML table names it.
  EXPECT_EQ(s.EntiteDuCaractere(u'\''), u"&#39;");
  EXPECT_EQ(x.EntiteDuCaractere(u'\''), u"&apos;");
  EXPECT_EQ(x.EntiteDuCaractere(u'é'), u"&#233;");
  // Adds a name to this table object; the two conversions below rely on it.
  s.SetVal(233, u"&eacute;");
  EXPECT_EQ(s.RemplacerNomsEntitesParCodes(u"&eacute;t&eacute;"), u"&#233;t&#233;");
  // A code becomes a name only if the table has one: 233 and 60 do, 65 does not and stays numeric.
  EXPECT_EQ(s.RemplacerCodesEntitesParNoms(u"&#233;&#60;&#65;"), u"&eacute;&lt;&#65;");
  EXPECT_THROW(s.RemplacerNomsEntitesParCodes(u"&EACUTE;"), EConvertError) << "names are exact";
}

TEST(Entites, Erreurs) {
  struct Cas {
    const char16_t* Texte;
    const char16_t* Message;
  };
  // Positions in the messages count from 1: in "a & b" the ampersand has index 2 and is reported
  // at 3. 70000 is refused because it exceeds 65535, the largest code of one UTF-16 unit, which is
  // accepted below.
  const Cas LCas[] = {
      {u"a & b", u"Une entité n'est pas terminée dans la chaîne 'a & b' à la position 3"},
      {u"x&inconnu;", u"L'entité '&inconnu;' est inconnue"},
      {u"&apos;", u"L'entité '&apos;' est inconnue"},
      {u"ab&#70000;", u"L'entité '&#70000;' est invalide, chaîne 'ab&#70000;', position 3"},
      {u"&#1a;", u"L'entité '&#1a;' est invalide, chaîne '&#1a;', position 1"},
      {u"&#;", u"L'entité '&#;' est invalide, chaîne '&#;', position 1"},
  };
  TEntitesSgml t;
  for (const Cas& c : LCas) {
    // A try block replaces EXPECT_THROW because the message is compared too; ADD_FAILURE reports a
    // text that did not throw.
    try {
      t.RemplacerNomsEntitesParCodes(c.Texte);
      ADD_FAILURE() << VersUtf8(c.Texte);
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
  // Only names are translated; codes already numeric, decimal or hexadecimal, pass through
  // unchanged.
  EXPECT_EQ(t.RemplacerNomsEntitesParCodes(u"&amp;&#65535;&#x26;"), u"&#38;&#65535;&#x26;");
  EXPECT_THROW(t.RemplacerCodesEntitesParNoms(u"&#12"), EConvertError);
}

TEST(Entites, RemplacerParCaracteres) {
  TEntitesXml x;
  EXPECT_EQ(RemplacerEntitesParCaracteres(u"&lt;b&gt; &#233;t&#xE9; &apos;", x, false),
            u"<b> été '");
  // With true the result keeps its markup characters escaped: &lt; and &gt; stay, &#38; turns into
  // &amp;, and é is decoded. &#65; is left as written.
  EXPECT_EQ(RemplacerEntitesParCaracteres(u"&lt;b&gt; &#233; &#38; &#65;", x, true),
            u"&lt;b&gt; é &amp; &#65;");
  EXPECT_EQ(RemplacerEntitesParCaracteres(u"&amp;lt;", x, false), u"&lt;") << "decoded once";
  EXPECT_THROW(RemplacerEntitesParCaracteres(u"&nbsp;", x, false), EConvertError);
}

TEST(OutilsChaine, Decouper) {
  struct Cas {
    const char16_t* Texte;
    const char16_t* Separateur;
    int Nombre;
    std::vector<UString> Parties;
  };
  // Nombre limits the number of parts, the last one taking the unsplit rest: "a,b,c" with 2 gives
  // "a" and "b,c". -1 means no limit and 0 gives no part. An empty text still gives one empty
  // part, and an empty separator never splits.
  const Cas LCas[] = {
      {u"a,b,c", u",", 2, {u"a", u"b,c"}},
      {u"a,b,c", u",", -1, {u"a", u"b", u"c"}},
      {u"a,b,c", u",", 1, {u"a,b,c"}},
      {u"a,b,c", u",", 0, {}},
      {u"a,b,c", u",", 10, {u"a", u"b", u"c"}},
      {u"", u",", -1, {u""}},
      {u"a,", u",", -1, {u"a", u""}},
      {u"a::b::c", u"::", 2, {u"a", u"b::c"}},
      {u"a,b", u"", -1, {u"a,b"}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Texte) + " / " + std::to_string(c.Nombre));
    EXPECT_EQ(Decouper(c.Texte, c.Separateur, c.Nombre), c.Parties);
  }
  EXPECT_EQ(Joindre(u", ", {u"a", u"b", u"c"}), u"a, b, c");
  EXPECT_EQ(Joindre(u", ", {}), u"");
}

TEST(OutilsChaine, EncoderDecoderListe) {
  const std::vector<UString> LTextes{u"a;b", u"c"};
  // The separator ends each item instead of standing between items, so an empty list and a list
  // holding one empty text encode differently.
  EXPECT_EQ(EncoderListe(LTextes, u';', u'\\'), u"a\\;b;c;");
  EXPECT_EQ(DecoderListe(u"a\\;b;c;", u';', u'\\'), LTextes);
  // The awkward items are those made of the separator or the escape character. In "x\" the final
  // escape must itself be escaped, or it would swallow the separator that follows.
  for (const std::vector<UString>& l :
       {std::vector<UString>{}, {u""}, {u"", u"\\", u";;\\;"}, {u"x\\"}}) {
    EXPECT_EQ(DecoderListe(EncoderListe(l, u';', u'\\'), u';', u'\\'), l);
  }
  // Three ways to be cut short: no final separator, an escape with nothing after it following an
  // unfinished item, and a lone escape.
  for (const char16_t* t : {u"a;b", u"a;b\\", u"\\"}) {
    try {
      DecoderListe(t, u';', u'\\');
      ADD_FAILURE() << VersUtf8(t);
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Chaîne de caractères tronquée");
    }
  }
}

TEST(OutilsChaine, OperationsSimples) {
  // Positions count from 1, so 0 is free to mean "not found". The last "a" of "banane" has index 3
  // and gives 4.
  EXPECT_EQ(DernierePositionCaractere(u'a', u"banane"), 4);
  EXPECT_EQ(DernierePositionCaractere(u'z', u"banane"), 0);
  // Matches may overlap: the last "aa" of "aaaa" starts at position 3.
  EXPECT_EQ(DernierePosition(u"aa", u"aaaa"), 3);
  EXPECT_EQ(DernierePosition(u"an", u"banane"), 4);
  EXPECT_EQ(DernierePosition(u"x", u"banane"), 0);
  EXPECT_EQ(CompleterADroite(u"ab", 4), u"ab  ");
  EXPECT_EQ(CompleterADroite(u"abcde", 4), u"abcde");
  UString s = u"a-b_c-d";
  SupprimerCaracteres(s, u"-_");
  EXPECT_EQ(s, u"abcd");
  EXPECT_TRUE(ContientCaractere(u'é', u"été"));
  EXPECT_FALSE(ContientCaractere(u'e', u"été"));

  s = u"clé=valeur=x";
  // Returns the text before the separator and removes both from s. When the separator is absent,
  // as with ';' below, the whole text is returned and s ends up empty.
  EXPECT_EQ(ExtraireJusquA(s, u'='), u"clé");
  EXPECT_EQ(s, u"valeur=x");
  EXPECT_EQ(ExtraireJusquA(s, u';'), u"valeur=x");
  EXPECT_EQ(s, u"");
  s = u"a::b::c";
  EXPECT_EQ(ExtraireJusquA(s, UStringView(u"::")), u"a");
  EXPECT_EQ(s, u"b::c");

  UString t;
  // The separator is added only when t already holds text, so the first item gets none in front.
  AjouterAvecSeparateur(t, u"a", u", ");
  AjouterAvecSeparateur(t, u"b", u", ");
  EXPECT_EQ(t, u"a, b");
  AjouterLigne(t, u"c");
  EXPECT_EQ(t, u"a, b\r\nc");
}

TEST(OutilsChaine, Rogner) {
  struct Cas {
    UString Texte;
    UString Rogne;
  };
  // The row with a zero character needs UString and its explicit length 4, since a plain pointer
  // would end at that zero. Its literal is split after \x1F because the following "a" would
  // otherwise be read as another hexadecimal digit.
  const Cas LCas[] = {
      {u"", u""},
      {u" \t\r\n", u""},
      {u"  a b  ", u"a b"},
      {UString(u"\0\x1F"
               u"a\x01",
               4),
       u"a"},
      {u"\u00A0a\u3000", u"\u00A0a\u3000"},  // only the characters up to the space
      {u"!a~", u"!a~"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Texte));
    EXPECT_EQ(Rogner(c.Texte), c.Rogne);
  }
}

TEST(Exceptions, MessageDeLExceptionTenue) {
  struct Cas {
    std::exception_ptr Exception;
    UString Message;
  };
  // The bytes of a standard exception's message are read as UTF-8. A thrown value that is no
  // exception, like 42, and a null pointer both give the fallback text. The literal is split so
  // that "fa" is not taken into the \xA9 escape.
  const Cas LCas[] = {
      {std::make_exception_ptr(EConvertError(u"clé é")), u"clé é"},
      {std::make_exception_ptr(std::runtime_error("d\xC3\xA9"
                                                  "faut")),
       u"défaut"},
      {std::make_exception_ptr(42), u"?"},
      {nullptr, u"?"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Message));
    EXPECT_EQ(MessageDe(c.Exception, u"?"), c.Message);
  }
  EXPECT_EQ(MessageDe(std::make_exception_ptr(42)), u"");
}

TEST(OutilsChaine, TranslitterationEtNomsDeFichiers) {
  // Accents go by best fit, spaces become "_", and the punctuation in this name is dropped.
  EXPECT_EQ(NomFichierValide(u"Élève de 3ème: A/B?\\C|D*\"~<>,x"), u"Eleve_de_3eme_ABCDx");
  EXPECT_EQ(NomFichierValide(u"Œuvre ß"), u"Ouvre_") << "no best fit: '?' then removed";
  EXPECT_EQ(NormaliserPourComparaison(u"ÉlÈVE", 1), u"élève");
  EXPECT_EQ(NormaliserPourComparaison(u"ÉlÈVE", 3), u"eleve");
  // 1 lowers the case and 3 also removes accents, but 2 alone changes nothing.
  EXPECT_EQ(NormaliserPourComparaison(u"ÉlÈVE", 2), u"ÉlÈVE");
  EXPECT_EQ(NormaliserSelonEncodage(u"œ€ā✓", TEncodage::ANSI()), u"œ€a?");
  EXPECT_EQ(NormaliserSelonEncodage(u"œ€ā✓", TEncodage::ASCII()), u"o?a?");
}

TEST(OutilsChaine, NomNumerote) {
  struct Cas {
    const char16_t* Nom;
    size_t Max;
    uint32_t Numero;
    size_t Chiffres;
    const char16_t* Attendu;
  };
  // With a maximum of 12 and 2 digits, 12 - 2 - 1 leaves 9 characters: "Anglais r" and then "_01".
  // In the error rows the name keeps its old suffix, takes "_ERREUR" and is cut to the maximum, so
  // "Latin" with a maximum of 2 gives "La".
  const Cas LCas[] = {
      {u"Groupe_03", 20, 1, 2, u"Groupe_01"},
      {u"Groupe", 20, 7, 2, u"Groupe_07"},
      {u"Groupe_1_23", 20, 2, 2, u"Groupe_1_02"},  // the last suffix alone goes
      {u"Groupe_", 20, 2, 2, u"Groupe__02"},       // no digit: no suffix
      {u"2024", 20, 3, 2, u"2024_03"},             // digits without "_" stay
      {u"_05", 20, 6, 2, u"_06"},
      // Cut to the maximum less the digits and the "_".
      {u"Anglais renforcé", 12, 1, 2, u"Anglais r_01"},
      {u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 16, 12, 2, u"ABCDEFGHIJKLM_12"},
      {u"Latin", 20, 99, 2, u"Latin_99"},
      {u"Latin", 20, 0, 2, u"Latin_00"},
      // A number too long for its digits, or digits as long as the maximum.
      {u"Latin_01", 20, 100, 2, u"Latin_01_ERREUR"},
      {u"Groupe des latinistes", 20, 100, 2, u"Groupe des latiniste"},
      {u"Latin", 2, 1, 2, u"La"},
      {u"Latin", 12, 1, 12, u"Latin_ERREUR"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Nom) + " " + std::to_string(c.Numero));
    EXPECT_EQ(FormaterNomNumerote(c.Nom, c.Max, c.Numero, c.Chiffres), c.Attendu);
  }
}

// Reduces a comparison result to -1, 0 or 1, so that a test can check its sign without depending
// on its size.
int Signe(int v) {
  return (v > 0) - (v < 0);
}

TEST(ComparaisonLocale, OrdreFrancais) {
  // Ordered lists: each text compares smaller than the next one.
  struct Cas {
    uint32_t Flags;
    std::vector<UString> Ordre;
  };
  const Cas LCas[] = {
      {0, {u"e", u"é", u"f"}},
      {0, {u"cote", u"coté", u"côte", u"côté"}},  // accents weighed from the start of the word
      {0, {u"a", u"A", u"b"}},                    // lower case first
      {NORM_IGNORECASE, {u"e", u"É", u"f"}},
      {0, {u"Jeanne", u"Jean-Pierre", u"Jeanrot"}},  // word sort: the hyphen set aside
      {SORT_STRINGSORT, {u"Jean-Pierre", u"Jeanne"}},
      {0, {u"Le Roy", u"Lebrun"}},  // spaces count
      {0, {u"co-op", u"coop"}},     // equal but for the hyphen: not equal
  };
  for (const Cas& c : LCas) {
    // Writing i + 1 < size() avoids size() - 1, which would wrap to a huge number for an empty
    // list.
    for (size_t i = 0; i + 1 < c.Ordre.size(); ++i) {
      SCOPED_TRACE(VersUtf8(c.Ordre[i]) + " < " + VersUtf8(c.Ordre[i + 1]));
      EXPECT_EQ(ComparerSelonLocale(c.Ordre[i], c.Ordre[i + 1], c.Flags), -1);
      // The swapped call must give the opposite result, which catches an order that is not
      // antisymmetric.
      EXPECT_EQ(ComparerSelonLocale(c.Ordre[i + 1], c.Ordre[i], c.Flags), 1);
    }
  }
}

TEST(ComparaisonLocale, Egalites) {
  struct Cas {
    const char16_t* A;
    const char16_t* B;
    uint32_t Flags;
    int Attendu;
  };
  // Each flag removes one kind of difference only: ignoring case still separates e from é, and
  // ignoring accents still separates e from E. Both are needed to make "Élève" equal "eleve".
  const Cas LCas[] = {
      {u"élève", u"élève", 0, 0},
      {u"a", u"A", NORM_IGNORECASE, 0},
      {u"e", u"é", NORM_IGNORECASE, -1},
      {u"e", u"é", NORM_IGNORENONSPACE, 0},
      {u"e", u"E", NORM_IGNORENONSPACE, -1},
      {u"Élève", u"eleve", NORM_IGNORECASE | NORM_IGNORENONSPACE, 0},
      {u"e\u0301", u"é", 0, 0},  // canonically equivalent
      {u"", u"a", 0, -1},
      {u"", u"", SORT_STRINGSORT, 0},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.A) + " / " + VersUtf8(c.B));
    EXPECT_EQ(ComparerSelonLocale(c.A, c.B, c.Flags), c.Attendu);
  }
  EXPECT_EQ(ComparerSansAccentsNiCasse(u"ÉLÈVE", u"eleve"), 0);
  EXPECT_EQ(Signe(ComparerSansAccentsNiCasse(u"élève", u"élan")), 1);
  // Long texts (past the stack buffer of the word sort).
  UString LLong(1000, u'a'), LLong2 = LLong;
  // LLong2 was copied before this, so the texts differ only after 1000 equal letters. With the
  // hyphen set aside, b is compared with c and gives -1.
  LLong += u"-b";
  LLong2 += u"c";
  EXPECT_EQ(ComparerSelonLocale(LLong, LLong2, 0), -1);
}

}  // namespace
}  // namespace tessaron
