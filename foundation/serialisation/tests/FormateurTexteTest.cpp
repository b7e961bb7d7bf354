// Text formatters: the indented outline byte for byte, the text of each value
// kind, the parsing rules of tokens, the file cache and its header.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/FormateurTexte.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {

enum class TypeLettreTexte : uint8_t { A, B, C };
TS_DECRIRE_ENUM(TypeLettreTexte, A, B, C)
using TypeLettresTexte = TEnsemble<TypeLettreTexte, 0, 2>;

namespace {

std::string Texte(TMemoryStream& AFlux) {
  return std::string(AFlux.Octets().begin(), AFlux.Octets().end());
}

// A formatter of the test over its own memory stream.
struct Sortie {
  TMemoryStream Flux;
  IPtr<TFormateurTexte> F = Nouveau<TFormateurTexte>(ENC_UTF8, u"  ", u"", false, &Flux);
  std::string Ligne(const std::function<void(IFormatter*)>& AEcrire) {
    Flux.Clear();
    AEcrire(F.get());
    return Texte(Flux);
  }
};

TEST(FormateurTexte, OutlineIndenteOctetPourOctet) {
  Sortie s;
  s.F->DebutElementEcriture(u"A");
  s.F->DebutElementEcriture(u"B");
  s.F->EcrireLongInt(5);
  s.F->FinElementEcriture();
  s.F->EcrireString(u"x");
  s.F->FinElementEcriture();
  EXPECT_EQ(Texte(s.Flux), "A\r\n  B\r\n    5\r\n  x\r\n");
}

TEST(FormateurTexte, TexteDeChaqueValeur) {
  Sortie s;
  struct Cas {
    const char* Nom;
    std::function<void(IFormatter*)> Ecrire;
    std::string Attendu;
  };
  const TGUID g = TGUID::Depuis("{9f05f894-1d75-4419-9290-49726a62faa8}");
  const std::vector<Cas> LCas = {
      {"vrai", [](IFormatter* f) { f->EcrireBooleen(true); }, "true"},
      {"faux", [](IFormatter* f) { f->EcrireBooleen(false); }, "false"},
      {"caractere", [](IFormatter* f) { f->EcrireCaractere(u'é'); }, "é"},
      {"shortint", [](IFormatter* f) { f->EcrireShortInt(-128); }, "-128"},
      {"longword", [](IFormatter* f) { f->EcrireLongWord(4294967295u); }, "4294967295"},
      {"int64", [](IFormatter* f) { f->EcrireInt64(INT64_MIN); }, "-9223372036854775808"},
      {"byte", [](IFormatter* f) { f->EcrireByte(255); }, "255"},
      {"texte UTF-8", [](IFormatter* f) { f->EcrireString(u"Élève €"); }, "Élève €"},
      {"guid", [&](IFormatter* f) { f->EcrireGuid(g); }, "{9F05F894-1D75-4419-9290-49726A62FAA8}"},
      {"double 0.1", [](IFormatter* f) { f->EcrireDouble(0.1); }, "0.1"},
      {"single élargi", [](IFormatter* f) { f->EcrireSingle(0.1f); }, "0.100000001490116"},
      {"extended", [](IFormatter* f) { f->EcrireExtended(1e400L); }, "1E400"},
      {"date", [](IFormatter* f) { f->EcrireDateHeure(TDateTime(45000.5)); },
       "2023-03-15T12:00:00"},
      {"date avant 1899", [](IFormatter* f) { f->EcrireDateHeure(TDateTime(-1.25)); },
       "1899-12-29T06:00:00"},
      {"date arrondie au jour suivant",
       [](IFormatter* f) { f->EcrireDateHeure(TDateTime(1.9999999999)); }, "1900-01-01T00:00:00"},
      {"octets", [](IFormatter* f) { f->EcrireOctets("\x01\xff", 2); }, "1\r\n255"},
      {"enumeration", [](IFormatter* f) { f->Ecrire(TypeLettreTexte::C); }, "C"},
      {"ensemble",
       [](IFormatter* f) {
         f->Ecrire(TypeLettresTexte{TypeLettreTexte::A, TypeLettreTexte::C});
       },
       "[A,C]"},
      {"ensemble vide", [](IFormatter* f) { f->Ecrire(TypeLettresTexte{}); }, "[]"},
  };
  for (const auto& c : LCas) EXPECT_EQ(s.Ligne(c.Ecrire), c.Attendu + "\r\n") << c.Nom;
}

TEST(FormateurTexte, EnumerationHorsDuTypeLeveToujours) {
  Sortie s;
  s.F->SetStrict(false);
  auto LHors = static_cast<TypeLettreTexte>(3);
  EXPECT_THROW(s.F->Ecrire(LHors), ERangeError);
}

TEST(FormateurTexte, DateHorsDesAnneesDuSystemeLeve) {
  EXPECT_THROW(DateHeureVersTexte(TDateTime(1e12)), EConvertError);
  EXPECT_THROW(DateHeureVersTexte(TDateTime(std::nan(""))), EConvertError);
  EXPECT_EQ(DateHeureVersTexte(TDateTime(0)), u"1899-12-30T00:00:00");
}

TEST(FormateurTexte, ReelsAuFormatGeneral) {
  const struct {
    long double Valeur;
    const char16_t* Texte;
  } LCas[] = {
      {0.1L, u"0.1"},
      {1e15L, u"1E15"},
      {123456789012345.0L, u"123456789012345"},
      {1e-5L, u"1E-5"},
      {0.0001L, u"0.0001"},
      {-0.0L, u"0"},
      {std::numeric_limits<long double>::infinity(), u"INF"},
      {-std::numeric_limits<long double>::infinity(), u"-INF"},
      {std::numeric_limits<long double>::quiet_NaN(), u"NAN"},
      {-2.5L, u"-2.5"},
      {1.0L / 3.0L, u"0.333333333333333"},
      {999999999999999.9L, u"1E15"},
  };
  for (const auto& c : LCas) EXPECT_EQ(FloatToStrGeneral(c.Valeur), c.Texte);
  EXPECT_EQ(FloatToStrGeneral(-0.0), u"0");
  EXPECT_EQ(FloatToStrGeneral(std::numeric_limits<double>::infinity()), u"INF");
}

TEST(FormateurTexte, EnTeteDevantLePremierJetonSeulement) {
  TMemoryStream LFlux;
  auto f = Nouveau<TFormateurTexte>(ENC_UTF8, u"  ", u"#Journal\r\n", false, &LFlux);
  f->DebutElementEcriture(u"A");
  f->EcrireLongInt(1);
  EXPECT_EQ(Texte(LFlux), "#Journal\r\nA\r\n  1\r\n");
}

// Token parsing, through a formatter that is given its tokens.
class TFormateurJetons : public TCustomFormateurTexte {
 public:
  TFormateurJetons() : TCustomFormateurTexte(ENC_UTF8, u"", false, nullptr) {}
  int32_t LireJeton(UString& AJeton) override {
    AJeton = FJetons.front();
    FJetons.pop_front();
    return static_cast<int32_t>(AJeton.size());
  }
  std::deque<UString> FJetons;
};

TEST(FormateurTexte, LectureDesJetons) {
  auto f = Nouveau<TFormateurJetons>();
  f->FJetons = {
      u"true", u"-5", u"4294967295",         u"0.25", u"{9F05F894-1D75-4419-9290-49726A62FAA8}",
      u"b",    u"x",  u"2024/02/29 23:59:58"};
  bool b = false;
  int32_t i = 0;
  uint32_t c = 0;
  double d = 0;
  TGUID g;
  TypeLettreTexte e = TypeLettreTexte::A;
  char16_t ch = 0;
  TDateTime t;
  f->LireBooleen(b);
  f->LireLongInt(i);
  f->LireLongWord(c);
  f->LireDouble(d);
  f->LireGuid(g);
  f->Lire(e);
  f->LireCaractere(ch);
  f->LireDateHeure(t);
  EXPECT_TRUE(b);
  EXPECT_EQ(i, -5);
  EXPECT_EQ(c, 4294967295u);
  EXPECT_EQ(d, 0.25);
  EXPECT_EQ(g, TGUID::Depuis("{9F05F894-1D75-4419-9290-49726A62FAA8}"));
  EXPECT_EQ(e, TypeLettreTexte::B);
  EXPECT_EQ(ch, u'x');
  EXPECT_EQ(DateHeureVersTexte(t), u"2024-02-29T23:59:58");
}

TEST(FormateurTexte, JetonsRefusesParLeursMessages) {
  struct Cas {
    UString Jeton;
    std::function<void(IFormatter*)> Lire;
    const char16_t* Message;
    bool Intervalle;  // ERangeError rather than EConvertError
  };
  const std::vector<Cas> LCas = {
      {u"True",
       [](IFormatter* f) {
         bool b;
         f->LireBooleen(b);
       },
       u"'True' n'est pas une valeur booléenne", false},
      {u"xy",
       [](IFormatter* f) {
         char16_t c;
         f->LireCaractere(c);
       },
       u"L'expression \"xy\" n'a pas le nombre de caractères attendu.", false},
      {u"128",
       [](IFormatter* f) {
         int8_t v;
         f->LireShortInt(v);
       },
       u"Débordement d'entier", false},
      {u"-1",
       [](IFormatter* f) {
         uint32_t v;
         f->LireLongWord(v);
       },
       u"Débordement d'entier", false},
      {u"99999999999999999999",
       [](IFormatter* f) {
         int64_t v;
         f->LireInt64(v);
       },
       u"Débordement d'entier", false},
      {u"12a",
       [](IFormatter* f) {
         int32_t v;
         f->LireLongInt(v);
       },
       u"'12a' n'est pas une valeur entière correcte", false},
      {u"1,5",
       [](IFormatter* f) {
         double v;
         f->LireDouble(v);
       },
       u"'1,5' n'est pas une valeur en virgule flottante correcte", false},
      {u"2024-02-29T23:59",
       [](IFormatter* f) {
         TDateTime t;
         f->LireDateHeure(t);
       },
       u"Mauvais format", false},
      {u"2023-02-29T00:00:00",
       [](IFormatter* f) {
         TDateTime t;
         f->LireDateHeure(t);
       },
       u"Mauvais format", false},
      {u"D",
       [](IFormatter* f) {
         TypeLettreTexte e;
         f->Lire(e);
       },
       u"Erreur de lecture du flux", true},
  };
  for (const auto& c : LCas) {
    auto f = Nouveau<TFormateurJetons>();
    f->FJetons = {c.Jeton};
    try {
      c.Lire(f.get());
      ADD_FAILURE() << VersUtf8(c.Jeton);
    } catch (const ERangeError& e) {
      EXPECT_TRUE(c.Intervalle);
      EXPECT_EQ(e.Message(), c.Message);
    } catch (const EConvertError& e) {
      EXPECT_FALSE(c.Intervalle);
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
}

// Results nested as deep as the text says: refused past the depth limit with
// a read error, before the stack runs out; the limit itself reads.
TEST(FormateurTexte, ImbricationDObjetsBornee) {
  const int LMax = TCustomFormateur::KProfondeurMaxObjets;
  auto f = Nouveau<TFormateurJetons>();
  auto Chaine = [&](int ANiveaux) {
    f->FJetons.clear();
    for (int i = 1; i <= ANiveaux; ++i) {
      f->FJetons.push_back(u"TRESULTAT");
      f->FJetons.push_back(i < ANiveaux ? u"1" : u"0");
    }
  };
  for (int n : {LMax + 1, 20000}) {
    Chaine(n);
    EXPECT_THROW(f->LireInterface(TFSTout::Instance()), EReadError) << n;
  }
  Chaine(LMax);
  auto r = Supports<IResultat>(f->LireInterface(TFSTout::Instance()));
  int LNiveaux = 0;
  for (; r; r = r->GetNombreResultats() > 0 ? r->GetResultats()[0] : nullptr) ++LNiveaux;
  EXPECT_EQ(LNiveaux, LMax);
  EXPECT_TRUE(f->FJetons.empty());
}

TEST(FormateurTexte, SansJetonLaLectureDuFormateurTexteEchoue) {
  Sortie s;
  UString t = u"x";
  EXPECT_EQ(s.F->LireString(t), 0);
  EXPECT_EQ(t, u"");
  bool b;
  EXPECT_THROW(s.F->LireBooleen(b), EConvertError);
}

// ---------------------------------------------------------------------------

class CacheFormateur : public ::testing::Test {
 protected:
  std::filesystem::path FDossier =
      std::filesystem::temp_directory_path() /
      ("cache-formateur-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(FDossier); }
  void TearDown() override { std::filesystem::remove_all(FDossier); }
  UString Chemin(const char* ANom) { return DepuisUtf8((FDossier / ANom).string()); }
  std::string Contenu(const char* ANom) {
    std::ifstream f(FDossier / ANom, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
};

TEST_F(CacheFormateur, EnTeteUneFoisEnHautDuFichier) {
  {
    TCacheFormateurFichierTexte LCache(u"# entête\r\n");
    LCache.GetFormateur(Chemin("jour1.txt"))->EcrireString(u"un");
  }
  {
    TCacheFormateurFichierTexte LCache(u"# entête\r\n");
    LCache.GetFormateur(Chemin("jour1.txt"))->EcrireString(u"deux");
  }
  EXPECT_EQ(Contenu("jour1.txt"), "# entête\r\nun\r\ndeux\r\n");
}

TEST_F(CacheFormateur, MemeFichierMemeFormateurAutreFichierFermeLePremier) {
  TCacheFormateurFichierTexte LCache(u"");
  IFormatter* f1 = LCache.GetFormateur(Chemin("a.txt"));
  EXPECT_EQ(LCache.GetFormateur(Chemin("a.txt")), f1);
  f1->EcrireString(u"a");
  IFormatter* f2 = LCache.GetFormateur(Chemin("b.txt"));
  f2->EcrireString(u"b");
  // The first file is closed: another cache can take it for writing.
  TCacheFormateurFichierTexte LAutre(u"");
  LAutre.GetFormateur(Chemin("a.txt"))->EcrireString(u"a2");
  EXPECT_EQ(Contenu("a.txt"), "a\r\na2\r\n");
  // The second is still held: writes are denied to others.
  EXPECT_THROW(LAutre.GetFormateur(Chemin("b.txt")), EStreamError);
}

}  // namespace
}  // namespace tessaron
