// Field descriptions of a record type: names of nested fields and of array
// elements, lookup without case, "[*]", record comparers with "!", the
// routines chosen per type, masked dumps and the debug string stream.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "database/InfosChamps.h"
#include "database/Ressources.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ChaineCourte.h"

namespace tessaron {

// The one-byte enumeration serves as the index type of the Heures array below, so its three
// constants, 0 to 2, must stay contiguous for each to name one element.
enum TypeJourChamps : uint8_t { JC_Lundi, JC_Mardi, JC_Mercredi };
// The names listed here become the text between brackets in "Heures[JC_Mardi]" and the answer of
// ValeursEnum(), in this order.
TS_DECRIRE_ENUM(TypeJourChamps, JC_Lundi, JC_Mardi, JC_Mercredi)

struct TypeAdresseChamps {
  UString Ville;
  uint32_t CodePostal = 0;
};
TS_DECRIRE_RECORD(TypeAdresseChamps, (Ville, CodePostal))

// A password container: its dump must never show its content.
struct TypeSecretChamps {
  UString Valeur;
};
TS_DECRIRE_RECORD(TypeSecretChamps, (Valeur))

struct TypePersonneChamps {
  uint32_t Ident = 0;
  UString Nom;
  bool Actif = false;
  // Yields four descriptions: one for the whole array, then one per constant of the index
  // enumeration. Three values of 4 bytes make the size of 12 checked below.
  TTableauEnum<TypeJourChamps, uint32_t> Heures;
  TypeAdresseChamps Adresse;
  TDateTime Naissance;
  std::vector<uint8_t> Photo;
  // Sixteen possible members need 16 bits, so the set takes two bytes; a set of this size gets no
  // comparer.
  TEnsemble<uint8_t, 0, 15> Options;
  std::array<int16_t, 2> Paire{};
  TypeSecretChamps MotDePasse;
  // Holds at most five characters; the serialisation test reads eight into it to see the text cut.
  TShortString<5> Code;
};
// The order of this list fixes the order of the descriptions, each parent standing just before its
// nested fields or elements. The masked dump test relies on the positions: Heures at 3, its
// elements at 4 to 6, MotDePasse at 16, its Valeur at 17 and Code at 18. A field inserted here
// shifts those numbers.
TS_DECRIRE_RECORD(TypePersonneChamps, (Ident, Nom, Actif, Heures, Adresse, Naissance, Photo,
                                       Options, Paire, MotDePasse, Code))

TS_CHAMP_MASQUE(TypeSecretChamps);

// Names of one length that differ by a letter, names that begin others, and
// dotted names longer than a short key buffer: a look-up that orders or
// compares its keys wrongly answers a neighbour.
struct TypeFeuilleLongueChamps {
  uint32_t ValeurAuBoutDUnCheminDeNomsTresLongs = 0;
  // Ends with the whole name of the field above, so a look-up that matched only the tail of a
  // dotted name could answer the wrong one.
  uint32_t AutreValeurAuBoutDUnCheminDeNomsTresLongs = 0;
};
TS_DECRIRE_RECORD(TypeFeuilleLongueChamps,
                  (ValeurAuBoutDUnCheminDeNomsTresLongs, AutreValeurAuBoutDUnCheminDeNomsTresLongs))
struct TypeBrancheLongueChamps {
  TypeFeuilleLongueChamps SecondNiveauDeLaBrancheAuNomLong;
};
TS_DECRIRE_RECORD(TypeBrancheLongueChamps, (SecondNiveauDeLaBrancheAuNomLong))
struct TypeVoisinsChamps {
  // Ab begins Abc, while Ab and Ba, or Abc, Acb and Bca, share a length and letters. Gaps such as
  // C, Ac and Bac are left free on purpose for the look-ups that must fail.
  uint8_t A = 0, B = 0, Ab = 0, Ba = 0, Abc = 0, Acb = 0, Bca = 0, Z = 0;
  TypeBrancheLongueChamps PremierNiveauDeLaBrancheAuNomLong;
};
TS_DECRIRE_RECORD(TypeVoisinsChamps,
                  (A, B, Ab, Ba, Abc, Acb, Bca, Z, PremierNiveauDeLaBrancheAuNomLong))

namespace {

const TInfosChamps& Infos() {
  return TInfosChamps::De(InfoType<TypePersonneChamps>());
}

std::vector<UString> Noms(const std::vector<const TInfoChamp*>& AChamps) {
  std::vector<UString> r;
  for (const TInfoChamp* c : AChamps) r.push_back(c ? c->NomChamp() : UString(u"<none>"));
  return r;
}

TEST(InfosChamps, NomsDesChampsImbriquesEtDesElements) {
  const TInfosChamps& i = Infos();
  EXPECT_EQ(Noms(i.GetListeChamps()),
            (std::vector<UString>{u"Ident", u"Nom", u"Actif", u"Heures", u"Heures[JC_Lundi]",
                                  u"Heures[JC_Mardi]", u"Heures[JC_Mercredi]", u"Adresse",
                                  u"Adresse.Ville", u"Adresse.CodePostal", u"Naissance", u"Photo",
                                  u"Options", u"Paire", u"Paire[0]", u"Paire[1]", u"MotDePasse",
                                  u"MotDePasse.Valeur", u"Code"}));
  // Found without regard to case; offsets reach the values of a real record.
  TypePersonneChamps r;
  // Two distinct values are placed in a nested record and in the middle of an array, so that a
  // wrong offset reads something else.
  r.Adresse.Ville = u"Lyon";
  r.Heures[JC_Mardi] = 7;
  const TInfoChamp* v = i.GetInfoChamp(u"adresse.VILLE");
  ASSERT_TRUE(v);
  // Adresse() turns the record's address into an untyped pointer to the field; the cast must name
  // the field's exact C++ type.
  EXPECT_EQ(*static_cast<const UString*>(v->Adresse(&r)), u"Lyon");
  // Pointers are compared, not names: the parent is the same description object that a look-up of
  // "Adresse" returns.
  EXPECT_EQ(v->Parent(), i.GetInfoChamp(u"Adresse"));
  const TInfoChamp* h = i.GetInfoChamp(u"heures[jc_mardi]");
  ASSERT_TRUE(h);
  EXPECT_EQ(*static_cast<const uint32_t*>(h->Adresse(&r)), 7u);
  EXPECT_EQ(i.GetInfoChamp(u"Heures")->ValeursEnum(),
            (std::vector<UString>{u"JC_Lundi", u"JC_Mardi", u"JC_Mercredi"}));
  // Original layout: Ident 0, Nom 4, Actif 8, Heures 12 (3 x 4 bytes).
  EXPECT_EQ(i.GetInfoChamp(u"Heures[JC_Mercredi]")->Offset32(), 20u);
  EXPECT_EQ(i.GetInfoChamp(u"Heures")->Size(), 12);
  // The printed offset is that of the layout with 4-byte strings: Nom follows the 4 bytes of
  // Ident. Reading a real record goes through Adresse() instead.
  EXPECT_EQ(i.GetInfoChamp(u"Nom")->ToString(), u"Nom @4 : tkUString");
  EXPECT_EQ(i.GetInfoChamp(u"Absent"), nullptr);
}

TEST(InfosChamps, EtoileDonneChaqueElement) {
  const TInfosChamps& i = Infos();
  EXPECT_EQ(
      Noms(i.GetChamps(u"Heures[*]")),
      (std::vector<UString>{u"Heures[JC_Lundi]", u"Heures[JC_Mardi]", u"Heures[JC_Mercredi]"}));
  EXPECT_EQ(Noms(i.GetChamps(u"Paire[*]")), (std::vector<UString>{u"Paire[0]", u"Paire[1]"}));
  // A plain name the record lacks: one empty entry.
  EXPECT_EQ(Noms(i.GetChamps(u"Inconnu")), (std::vector<UString>{u"<none>"}));
  // Unlike a plain unknown name, which gives one null entry, an unknown name with "[*]" gives an
  // empty list. A caller has to check for both.
  EXPECT_TRUE(i.GetChamps(u"Inconnu[*]").empty());
}

// Every field answers to its own name, in any case, and to no other; a name
// that is not there, ASCII or not, answers nothing.
TEST(InfosChamps, ChaqueNomDonneSonChamp) {
  for (const TInfosChamps* i : {&Infos(), &TInfosChamps::De(InfoType<TypeVoisinsChamps>())}) {
    for (const TInfoChamp* c : i->GetListeChamps()) {
      // Only ASCII letters are changed by the loops below; brackets, dots, digits and underscores
      // stay as they are.
      UString LMajuscules = c->NomChamp(), LMinuscules = c->NomChamp();
      for (char16_t& x : LMajuscules)
        if (x >= u'a' && x <= u'z') x = static_cast<char16_t>(x - u'a' + u'A');
      for (char16_t& x : LMinuscules)
        if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x - u'A' + u'a');
      // The returned pointer must be that very description. This also means no two names of a
      // record may differ by case alone, since one of them would then answer for the other.
      EXPECT_EQ(i->GetInfoChamp(c->NomChamp()), c) << VersUtf8(c->NomChamp());
      EXPECT_EQ(i->GetInfoChamp(LMajuscules), c) << VersUtf8(LMajuscules);
      EXPECT_EQ(i->GetInfoChamp(LMinuscules), c) << VersUtf8(LMinuscules);
    }
  }
  const TInfosChamps& v = TInfosChamps::De(InfoType<TypeVoisinsChamps>());
  const UString LLong =
      u"PremierNiveauDeLaBrancheAuNomLong.SecondNiveauDeLaBrancheAuNomLong."
      u"AutreValeurAuBoutDUnCheminDeNomsTresLongs";
  // Guards the data itself: the dotted name has 33 + 1 + 32 + 1 + 41 = 108 characters. Shortened
  // field names would let the test pass without trying a long key.
  ASSERT_GT(LLong.size(), 100u);
  const TInfoChamp* c = v.GetInfoChamp(LLong);
  ASSERT_TRUE(c);
  // The middle level adds nothing to the sum, because its record holds that single member at
  // offset 0.
  EXPECT_EQ(c->Offset(),
            offsetof(TypeVoisinsChamps, PremierNiveauDeLaBrancheAuNomLong) +
                offsetof(TypeFeuilleLongueChamps, AutreValeurAuBoutDUnCheminDeNomsTresLongs));
  // "Abcd" extends an existing name, "Ac" would fall between Abc and Acb, and "Bcà" differs from
  // Bca by an accent, which must not be folded away. The last one is an existing long name with
  // one letter added.
  for (const char16_t* n : {u"", u"C", u"Ac", u"Bac", u"Abcd", u"À", u"Äb", u"Bcà",
                            u"PremierNiveauDeLaBrancheAuNomLong.SecondNiveauDeLaBrancheAuNomLong."
                            u"ValeurAuBoutDUnCheminDeNomsTresLongsé"})
    EXPECT_EQ(v.GetInfoChamp(n), nullptr) << VersUtf8(n);
  // The descriptions of two types asked in turn stay apart.
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(TInfosChamps::De(InfoType<TypeVoisinsChamps>()).TypeEnregistrement(),
              InfoType<TypeVoisinsChamps>());
    EXPECT_EQ(Infos().TypeEnregistrement(), InfoType<TypePersonneChamps>());
  }
}

TEST(InfosChamps, RoutinesChoisiesParType) {
  const TInfosChamps& i = Infos();
  EXPECT_EQ(i.GetInfoChamp(u"Ident")->Comparateur(), &TBaseComparer::ComparerCardinal);
  EXPECT_EQ(i.GetInfoChamp(u"Nom")->Comparateur(), &TBaseComparer::ComparerTexte);
  EXPECT_EQ(i.GetInfoChamp(u"Actif")->Comparateur(), &TBaseComparer::ComparerBoolean);
  EXPECT_EQ(i.GetInfoChamp(u"Naissance")->Comparateur(), &TBaseComparer::ComparerDate);
  EXPECT_EQ(i.GetInfoChamp(u"Photo")->Comparateur(), &TBaseComparer::ComparerBlob);
  EXPECT_EQ(i.GetInfoChamp(u"Code")->Comparateur(), &TBaseComparer::ComparerShortTexte);
  // A nested record has no comparer of its own, so the pointer must be tested before use;
  // CreerDepuisChamps refuses such a field with an exception.
  EXPECT_EQ(i.GetInfoChamp(u"Adresse")->Comparateur(), nullptr);
  EXPECT_EQ(i.GetInfoChamp(u"Options")->Comparateur(), nullptr);  // a set of two bytes
  EXPECT_EQ(i.GetInfoChamp(u"Nom")->Serialiseur(), &TBaseSerialiseur::SerialiserString);
  EXPECT_EQ(i.GetInfoChamp(u"Naissance")->Serialiseur(), &TBaseSerialiseur::SerialiserTDateTime);
}

struct TCasComparaison {
  const char16_t* Nom;
  std::vector<UString> Champs;
  // Compared exactly, so the sign alone is not enough: the result has to be -1, 0 or 1.
  int Attendu;
};

TEST(InfosChamps, ComparateurDeChamps) {
  TypePersonneChamps a, b;
  a.Nom = u"Élodie";
  b.Nom = u"ÉLODIE";
  a.Naissance = 40000;
  b.Naissance = 41000;
  a.Photo = {1, 2};
  // Begins with all the bytes of a.Photo and adds a zero, so only the length can tell the two
  // apart.
  b.Photo = {1, 2, 0};
  a.Code.SetTexte(u"abc");
  // Case-sensitive comparison would put "abc" after "ABD", as 'a' is 97 and 'A' is 65. Without
  // case, the third letter decides and "abc" comes first.
  b.Code.SetTexte(u"ABD");
  // In the fourth case Nom gives 0, so the date is consulted: 40000 against 41000 gives -1, and
  // "!" turns it into 1. The field names there are in lower case, since they are looked up like
  // any other.
  const TCasComparaison LCas[] = {
      {u"names differing only in case are equal", {u"Nom"}, 0},
      {u"dates increase", {u"Naissance"}, -1},
      {u"\"!\" reverses a date", {u"!Naissance"}, 1},
      {u"equal first field, second decides", {u"nom", u"!naissance"}, 1},
      {u"shorter blob is lower", {u"Photo"}, -1},
      {u"short strings without case", {u"Code"}, -1},
  };
  for (const auto& c : LCas) {
    TComparateurChamps k;
    k.CreerDepuisChamps(c.Champs, Infos());
    EXPECT_EQ(k.ComparerArticles(&a, &b, 0), c.Attendu) << VersUtf8(c.Nom);
  }
  TComparateurChamps k;
  k.CreerDepuisChamps({u"Nom", u"!Naissance"}, Infos());
  EXPECT_EQ(k.ToString(), u"[Nom, !Naissance]");
  // The last argument limits how many fields are compared, 0 meaning all of them. With 1 the equal
  // names give 0, although the dates differ.
  EXPECT_EQ(k.ComparerArticles(&a, &b, 1), 0);  // only the first field
  // Lists the comparer's fields whose contents differ. Photo and Code differ too but are not part
  // of this comparer, and Nom is equal without case.
  EXPECT_EQ(Noms(k.CompareContenus(&a, &b)), (std::vector<UString>{u"Naissance"}));
}

// Every real comparer must be a total order, NaN included: an index sorted
// with one that is not can no longer find its rows.
TEST(InfosChamps, ComparateursDeReelsSontDesOrdresTotaux) {
  // Two NaNs with different payloads, to show that the bits of a NaN do not affect its rank.
  const double nan1 = std::nan("1"), nan2 = std::nan("2");
  const double inf = std::numeric_limits<double>::infinity();
  // Besides NaN and the infinities, the list has values far outside any calendar, which the date
  // and month comparers must still rank, and two dates 31 days apart, hence in different months.
  const std::vector<double> LValeurs{nan1, 3.5,   -inf,   0.0,      nan2,   inf,
                                     -1.0, 1e300, -1e300, 45000.25, 45031.0};
  using TComparateurReel = int (*)(const void*, const void*);
  const std::pair<const char*, TComparateurReel> LComparateurs[] = {
      {"Double", &TBaseComparer::ComparerDouble},
      {"Date", &TBaseComparer::ComparerDate},
      {"Real", &TBaseComparer::ComparerReal},
      {"Mois", &TBaseComparer::ComparerMois}};
  for (const auto& [nom, comparer] : LComparateurs) {
    for (double a : LValeurs)
      for (double b : LValeurs) {
        // With a and b the same value this also demands 0, the only number equal to its own
        // opposite.
        EXPECT_EQ(comparer(&a, &b), -comparer(&b, &a)) << nom << ' ' << a << ' ' << b;
        for (double c : LValeurs) {
          // Transitivity is where a plain "<" fails: NaN would look equal to everything, giving
          // 3.5 <= NaN and NaN <= 0.0 while 3.5 > 0.0. Eleven values make 1331 triples per
          // comparer.
          if (comparer(&a, &b) <= 0 && comparer(&b, &c) <= 0) {
            EXPECT_LE(comparer(&a, &c), 0) << nom << ' ' << a << ' ' << b << ' ' << c;
          }
        }
      }
    EXPECT_EQ(comparer(&nan1, &nan2), 0) << nom;
    // NaN ranks above every number, infinity included, so such rows gather at the end of an
    // ascending index.
    EXPECT_GT(comparer(&nan1, &inf), 0) << nom;
  }
  // Same month, different days: equal for the month comparer only.
  const double d1 = 45000.25, d2 = 45001.0;
  EXPECT_EQ(TBaseComparer::ComparerMois(&d1, &d2), 0);
  EXPECT_LT(TBaseComparer::ComparerDate(&d1, &d2), 0);
  const float f = 1.0f, fnan = std::nanf("");
  EXPECT_LT(TBaseComparer::ComparerSingle(&f, &fnan), 0);
  const Extended e = 1.0L, enan = std::nanl("");
  EXPECT_LT(TBaseComparer::ComparerExtended(&e, &enan), 0);
}

TEST(InfosChamps, ComparateurSurChampAbsentOuSansRoutine) {
  TComparateurChamps k;
  // Fills the comparer first, so that the count checked after the failure shows that the earlier
  // field is gone as well.
  k.CreerDepuisChamps({u"Nom"}, Infos());
  try {
    k.CreerDepuisChamps({u"Nom", u"!Prenom"}, Infos());
    FAIL();
  } catch (const EExceptionErreurCreationIndex& e) {
    // The message names the field without its "!" prefix, which is a sort direction and not part
    // of the name.
    EXPECT_EQ(e.Message(), Format(RS_ErreurCreationIndexChamp, {u"Prenom"}));
    EXPECT_NE(e.Message().find(u"\"Prenom\" inexistant"), UString::npos);
  }
  // A failed creation leaves the comparer empty: neither the old Nom nor the valid first name of
  // the refused list remains.
  EXPECT_EQ(k.NbChamps(), 0);
  try {
    // Here the field exists but has no comparer, which raises the same exception type with another
    // text.
    k.CreerDepuisChamps({u"Adresse"}, Infos());
    FAIL();
  } catch (const EExceptionErreurCreationIndex& e) {
    EXPECT_NE(e.Message().find(u"par de comparateur pour le champ \"Adresse\""), UString::npos);
  }
}

TEST(InfosChamps, TextesEtDumpsMasques) {
  TypePersonneChamps r;
  r.Ident = 12;
  r.Nom = u"Dupont";
  r.Actif = true;
  r.Heures[JC_Lundi] = 3;
  r.MotDePasse.Valeur = u"secret";
  r.Code.SetTexte(u"AB");
  auto t = Infos().StrContenu(&r, true);
  // Texts come in the order of the field list, one per description, so index 4 is the first
  // element of Heures.
  EXPECT_EQ(t[0], u"Ident:12");
  EXPECT_EQ(t[1], u"Nom:Dupont");
  EXPECT_EQ(t[2], u"Actif:True");
  EXPECT_EQ(t[4], u"Heures[JC_Lundi]:3");
  // The mask belongs to the record's type and covers its nested fields too. Its eight asterisks do
  // not follow the six characters of the value, so the length stays hidden as well.
  EXPECT_EQ(t[16], u"MotDePasse:********");
  EXPECT_EQ(t[17], u"MotDePasse.Valeur:********");
  EXPECT_EQ(t[18], u"Code:AB");
  for (auto AFiltre : {mfRaw, mfStd}) {
    TDebugStream f;
    Infos().AjouterStrContenu(&r, f, AFiltre);
    auto LTextes = TDebugStream::Decoder(f.Octets().data(), f.Octets().size());
    // Searches each whole text, so the value may not appear under any field's name, whichever
    // filter is used.
    for (const UString& s : LTextes) EXPECT_EQ(s.find(u"secret"), UString::npos);
  }
  // The standard filter leaves out records without text and what a text of
  // an enclosing field already shows.
  TDebugStream f;
  Infos().AjouterNomsChamps(f, mfStd);
  auto n = TDebugStream::Decoder(f.Octets().data(), f.Octets().size());
  std::vector<UString> LNoms;
  // Each text reads like "Nom @4 : tkUString"; cutting at " @" keeps the name alone.
  for (const UString& s : n) LNoms.push_back(s.substr(0, s.find(u" @")));
  // Of the 19 descriptions two are missing: Adresse, a record without text of its own, and
  // MotDePasse.Valeur, already covered by the masked text of MotDePasse.
  EXPECT_EQ(LNoms,
            (std::vector<UString>{u"Ident", u"Nom", u"Actif", u"Heures", u"Heures[JC_Lundi]",
                                  u"Heures[JC_Mardi]", u"Heures[JC_Mercredi]", u"Adresse.Ville",
                                  u"Adresse.CodePostal", u"Naissance", u"Photo", u"Options",
                                  u"Paire", u"Paire[0]", u"Paire[1]", u"MotDePasse", u"Code"}));
}

TEST(InfosChamps, DecodageDuFluxDeDebug) {
  TDebugStream f;
  f.Ecrire(u"un");
  f.Ecrire(u"");
  f.Ecrire(u"été");
  // Each text is a 4-byte count followed by its UTF-8 bytes. "un" takes bytes 0 to 5 and the empty
  // text 6 to 9, so the count of the third starts at byte 10, which is damaged below.
  auto o = f.Octets();
  EXPECT_EQ(TDebugStream::Decoder(o.data(), o.size()), (std::vector<UString>{u"un", u"", u"été"}));
  // A count beyond the bytes left, or negative, ends the reading.
  o[10] = 0x7F;
  // The texts read before the damaged count are kept; decoding stops without raising.
  EXPECT_EQ(TDebugStream::Decoder(o.data(), o.size()), (std::vector<UString>{u"un", u""}));
  std::vector<uint8_t> LNegatif = {0xFF, 0xFF, 0xFF, 0xFF, 'x'};
  EXPECT_TRUE(TDebugStream::Decoder(LNegatif.data(), LNegatif.size()).empty());
}

TEST(InfosChamps, SerialisationParLesRoutinesDesChamps) {
  TMemoryStream LFlux;
  // The formatter works on the stream it is given by address, so the stream is declared first and
  // outlives it.
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  TypePersonneChamps a;
  a.Ident = 9;
  a.Nom = u"Zoé";
  a.Naissance = 45000.5;
  const TInfosChamps& i = Infos();
  for (const char16_t* n : {u"Ident", u"Nom", u"Naissance"})
    i.GetInfoChamp(n)->Serialiseur()(mSerialise, i.GetInfoChamp(n)->Adresse(&a), f.get());
  // Written as an ordinary string in the place where the reading loop expects Code.
  f->EcrireString(u"abcdefgh");  // longer than the short string's 5 characters
  LFlux.SetPosition(0);
  TypePersonneChamps b;
  b.Paire = {7, 7};
  // The stream holds values without field names, so they must be read in the order they were
  // written.
  for (const char16_t* n : {u"Ident", u"Nom", u"Naissance", u"Code"})
    i.GetInfoChamp(n)->Serialiseur()(mDeserialise, i.GetInfoChamp(n)->Adresse(&b), f.get());
  EXPECT_EQ(b.Ident, 9u);
  EXPECT_EQ(b.Nom, u"Zoé");
  EXPECT_EQ(double(b.Naissance), 45000.5);
  // Read back, a short string keeps its own capacity.
  EXPECT_EQ(b.Code.Texte(), u"abcde");
}

struct TypeOrdreChampsCourt {
  uint32_t Code = 0;
  TypeChaineCourte60 Nom;
};
TS_DECRIRE_RECORD(TypeOrdreChampsCourt, (Code, Nom))

// Through a formatter a short string is an ordinary string, compared by its
// text without regard to case, and printed as its text.
TEST(InfosChamps, ChaineCourteEnChaineOrdinaire) {
  const TInfosChamps& i = TInfosChamps::De(InfoType<TypeOrdreChampsCourt>());
  const TInfoChamp* c = i.GetInfoChamp(u"Nom");
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c->Serialiseur(), nullptr);

  TMemoryStream LCourt, LOrdinaire;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LCourt);
  TypeOrdreChampsCourt a;
  a.Nom = u"Réunion";
  c->Serialiseur()(mSerialise, c->Adresse(&a), f.get());
  f->EcrireString(UString(70, u'y'));  // longer than the capacity
  auto g = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LOrdinaire);
  g->EcrireString(u"Réunion");
  // The extra string accounts for 4 bytes of length and 70 one-byte letters; what is left must
  // equal an ordinary string's size, with no padding up to the short string's capacity.
  EXPECT_EQ(LCourt.GetSize(), LOrdinaire.GetSize() + 4 + 70);

  LCourt.SetPosition(0);
  TypeOrdreChampsCourt b;
  c->Serialiseur()(mDeserialise, c->Adresse(&b), f.get());
  EXPECT_TRUE(b.Nom == a.Nom);
  // Reads the 70 letters into the same field: the text is cut to 60 and nothing of "Réunion" is
  // left.
  c->Serialiseur()(mDeserialise, c->Adresse(&b), f.get());
  EXPECT_EQ(b.Nom.Texte(), UString(60, u'y'));

  TypeOrdreChampsCourt x, y;
  x.Nom = u"abc";
  y.Nom = u"ABC";
  EXPECT_EQ(c->Comparateur()(c->Adresse(&x), c->Adresse(&y)), 0);
  UString t;
  // Gives the value alone, without the "Nom:" prefix that StrContenu puts before it.
  c->StrContenuChamp(&a, t);
  EXPECT_EQ(t, u"Réunion");
}

}  // namespace
}  // namespace tessaron
