// dBASE files: the bytes the writer lays down (a golden file, the header,
// the value forms), what Debian's dbfread reads of them in code pages 850
// and 1252, and the reader on good, flagged, short and hostile files.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "essais/DossierEssai.h"
#include "essais/OutilsExternesEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/systeme/TraceSimple.h"
#include "school/exchange/FichierDBase.h"

namespace tessaron {
namespace {

std::string Octets(const IPtr<IFluxImportExport>& AFlux) {
  auto* m = dynamic_cast<TMemoryStream*>(AFlux->GetStream());
  return m ? std::string(m->Octets().begin(), m->Octets().end()) : std::string();
}

// The file of one table, written through IExportTable.
struct TTable {
  IPtr<TExportDBase> Export;
  explicit TTable(const UString& ANom) : Export(Nouveau<TExportDBase>(ANom)) {}
  IPtr<IFluxImportExport> Terminer() {
    IPtr<IFluxImportExport> f;
    Export->Terminer(f);
    return f;
  }
};

TEST(ExportDBase, FichierDeReferenceATroisChamps) {
  TTable t(u"KIV_MATIERE.DBF");
  auto LCode = t.Export->AjouterChampChaine(u"CODE", 4, u"le code");
  auto LNb = t.Export->AjouterChampNumerique(u"NB", 5, u"", 1);
  auto LActif = t.Export->AjouterChampBooleen(u"ACTIF", 1, u"");
  t.Export->Commencer();
  t.Export->NouvelArticle();
  LCode->AffecterValeur(u"MAT", false);
  LNb->AffecterValeur(2.25);
  LActif->AffecterValeur(true);
  t.Export->EcrireArticle();
  const auto f = t.Terminer();
  std::string e("\x03\x5F\x04\x1C\x01\x00\x00\x00\x82\x00\x0B\x00", 12);
  e += std::string(20, '\0');
  auto Descripteur = [](std::string n, char l, int lg, int dec) {
    n.resize(11, '\0');
    return n + l + std::string(4, '\0') + char(lg) + char(dec) + std::string(14, '\0');
  };
  e += Descripteur("CODE", 'C', 4, 0) + Descripteur("NB", 'N', 5, 1) +
       Descripteur("ACTIF", 'L', 1, 0);
  e += std::string("\x0D\x00", 2) + " MAT   2.3T" + "\x1A";
  EXPECT_EQ(Octets(f), e);
  EXPECT_EQ(f->GetNom(), u"KIV_MATIERE.DBF");
  EXPECT_EQ(f->GetDate(), 0);
  EXPECT_EQ(f->GetStream()->GetPosition(), f->GetStream()->GetSize());
  EXPECT_EQ(f->GetDescription(),
            u"MATIERE; Nom; Genre; Description\r\n; CODE; Chaîne de Caractère; le code\r\n; NB; "
            u"Numérique; \r\n"
            u"; ACTIF; Boolean; \r\n");
}

TEST(ExportDBase, TableSansChampEtEnteteAuDeuxiemePassage) {
  TTable t(u"KIV_VIDE.DBF");
  t.Export->NouvelArticle();
  t.Export->EcrireArticle();
  t.Export->EcrireArticle();
  const std::string o = Octets(t.Terminer());
  ASSERT_EQ(o.size(), 34u + 2 + 1);
  EXPECT_EQ(uint8_t(o[4]), 2);  // the true count
  EXPECT_EQ(o.substr(8, 4), std::string("\x22\x00\x01\x00", 4));
  EXPECT_EQ(o.substr(34), "  \x1A");
  EXPECT_THROW(t.Export->EcrireArticle(), EInvalidOperation);  // the flow owns the file now
  EXPECT_THROW(t.Terminer(), EInvalidOperation);
}

// The forms of every kind of value in its field.
TEST(ExportDBase, FormesDesValeurs) {
  using TRemplir = std::function<std::function<void()>(IExportTable&)>;
  struct TCas {
    const char* Nom;
    TRemplir Remplir;  // adds the fields, gives what sets their values
    std::string Attendu;
  };
  const double LDate = EncoderDate(2026, 12, 28) + (13 * 3600 + 5 * 60 + 9.5) / 86400.0;
  auto Num = [](uint8_t ALong, uint8_t ADec, double v) -> TRemplir {
    return [=](IExportTable& e) {
      auto c = e.AjouterChampNumerique(u"N", ALong, u"", ADec);
      return [=] { c->AffecterValeur(v); };
    };
  };
  auto Date = [](uint8_t ALong, double v, bool AHeure) -> TRemplir {
    return [=](IExportTable& e) {
      auto c = e.AjouterChampDate(u"D", ALong, u"");
      return [=] { AHeure ? c->AffecterDateHeure(v) : c->AffecterDate(v); };
    };
  };
  auto Chaine = [](uint8_t ALong, UString v, bool ACp) -> TRemplir {
    return [=](IExportTable& e) {
      auto c = e.AjouterChampChaine(u"S", ALong, u"");
      return [=] { c->AffecterValeur(v, ACp); };
    };
  };
  const TCas LCas[] = {
      {"entier", Num(10, 0, 42), "        42"},
      {"decimales", Num(6, 2, 3.5), "  3.50"},
      {"arrondi", Num(6, 1, 2.25), "   2.3"},
      {"negatif", Num(6, 1, -0.25), "  -0.3"},
      {"petit", Num(6, 2, 0.004), "  0.00"},
      {"quinze chiffres", Num(20, 3, 0.1 + 0.2), "               0.300"},
      {"coupe", Num(4, 0, 12345), "1234"},
      {"date", Date(8, LDate, false), "20261228"},
      {"date nulle", Date(8, 0, false), "        "},
      {"date negative", Date(8, -3, false), "        "},
      {"date heure courte", Date(8, LDate, true), "20261228"},
      {"date heure", Date(17, LDate, true), "20261228130509500"},
      {"vrai faux",
       [](IExportTable& e) {
         auto b = e.AjouterChampBooleen(u"B", 1, u"");
         auto c = e.AjouterChampBooleen(u"C", 1, u"");
         return [=] { b->AffecterValeur(true), c->AffecterValeur(false); };
       },
       "TF"},
      {"chaine longue", Chaine(3, u"abcdef", false), "abc"},
      {"chaine courte", Chaine(5, u"é", false), "\xE9    "},
      {"chaine 850", Chaine(2, u"é", true), "\x82 "},
  };
  for (const auto& c : LCas) {
    TTable t(u"T.DBF");
    auto LAffecter = c.Remplir(*t.Export);
    t.Export->Commencer();
    t.Export->NouvelArticle();
    LAffecter();
    t.Export->EcrireArticle();
    const std::string o = Octets(t.Terminer());
    const size_t LEntete = uint8_t(o[8]) | uint8_t(o[9]) << 8;
    EXPECT_EQ(o.substr(LEntete + 1, o.size() - LEntete - 2), c.Attendu) << c.Nom;
  }
}

// A number cut to its field and a read stopped by EDBError are journalled
// by file and field, never with a value.
class JournalDBase : public essai::DossierEssai {};

TEST_F(JournalDBase, CoupesEtArretsJournalises) {
  TTraceSimple LTrace(u"FichiersDBase", CheminU("dbase.traces"), false, 1, false);
  LTrace.Activer(1);
  TTable t(u"KIV_NOTE.DBF");
  auto n = t.Export->AjouterChampNumerique(u"NOTE", 4, u"", 0);
  t.Export->NouvelArticle();
  n->AffecterValeur(98765);
  n->AffecterValeur(12);
  t.Export->EcrireArticle();
  t.Terminer();
  Ecrire("vide.dbf", "court");
  auto LAction = Nouveau<TActionLectureArticleDBaseCallBack>([](TFichierDBase&) { return false; });
  EXPECT_FALSE(TFichierDBase::LireArticles(CheminU("vide.dbf"), *LAction));
  const std::string LJournal = Lire("dbase.traces");
  EXPECT_NE(LJournal.find("fichier KIV_NOTE.DBF, champ NOTE"), std::string::npos) << LJournal;
  EXPECT_EQ(LJournal.find("9876"), std::string::npos) << LJournal;
  EXPECT_EQ(LJournal.find("champ NOTE", LJournal.find("champ NOTE") + 1),
            std::string::npos);  // one cut
  EXPECT_NE(LJournal.find("vide.dbf"), std::string::npos) << LJournal;
}

class LectureDBase : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    Pile = Nouveau<TPileGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
        [this](const UString& m, const UString&, int32_t) {
          Messages.push_back(m);
          return IDYES;
        },
        false));
    Inscription.Ajouter(IPileGestionMessageSimple::IID, Pile);
  }
  // A file of subjects: MAT (C 10), COURT (C 3), NB (N 3), the records given.
  std::string Matieres(const std::vector<std::array<const char16_t*, 2>>& AArticles) {
    TTable t(u"Matieres.dbf");
    auto LMat = t.Export->AjouterChampChaine(u"MAT", 10, u"");
    auto LCourt = t.Export->AjouterChampChaine(u"COURT", 3, u"");
    auto LNb = t.Export->AjouterChampNumerique(u"NB", 3, u"", 0);
    int n = 0;
    for (const auto& a : AArticles) {
      t.Export->NouvelArticle();
      LMat->AffecterValeur(a[0], true);
      LCourt->AffecterValeur(a[1], true);
      LNb->AffecterValeur(++n);
      t.Export->EcrireArticle();
    }
    return Octets(t.Terminer());
  }
  // What the reader hands over: the MAT and COURT texts of each record.
  bool Lire(const std::string& AOctets, std::vector<UString>& ALus, int AArret = -1) {
    Ecrire("m.dbf", AOctets);
    auto LAction = Nouveau<TActionLectureArticleDBaseCallBack>([&](TFichierDBase& f) {
      ALus.push_back(f.TexteChaine(u"MAT", true) + u"|" + f.TexteChaine(u"COURT", true));
      return int(ALus.size()) == AArret;
    });
    return TFichierDBase::LireArticles(CheminU("m.dbf"), *LAction);
  }
  IPtr<TPileGestionMessageSimple> Pile;
  TInscriptionExtensions Inscription;
  std::vector<UString> Messages;
};

TEST_F(LectureDBase, ArticlesVivantsArretEtLectureCourte) {
  std::string o = Matieres({{u" Français ", u"FR"}, {u"Maths", u"MA"}, {u"EPS", u"EP"}});
  const size_t H = 32 + 3 * 32 + 2, R = 1 + 10 + 3 + 3;
  std::vector<UString> LLus;
  ASSERT_TRUE(Lire(o, LLus));
  EXPECT_EQ(LLus, (std::vector<UString>{u"Français|FR", u"Maths|MA", u"EPS|EP"}));

  o[H + R] = '*';  // the second record deleted
  LLus.clear();
  ASSERT_TRUE(Lire(o, LLus));
  EXPECT_EQ(LLus, (std::vector<UString>{u"Français|FR", u"EPS|EP"}));

  LLus.clear();
  ASSERT_TRUE(Lire(o, LLus, 1));  // the action stops it
  EXPECT_EQ(LLus.size(), 1u);

  o[4] = 9;  // more records than data: stops at the short read
  o.resize(H + 2 * R + 5);
  LLus.clear();
  ASSERT_TRUE(Lire(o, LLus));
  EXPECT_EQ(LLus, (std::vector<UString>{u"Français|FR"}));
  EXPECT_TRUE(Messages.empty());
}

TEST_F(LectureDBase, ChampsParNomEtParGenre) {
  Ecrire("m.dbf", Matieres({{u"Maths", u"MA"}}));
  IPtr<TFichierDBase> f;
  ASSERT_TRUE(TFichierDBase::Ouvrir(CheminU("m.dbf"), f));
  ASSERT_EQ(f->NombreChamps(), 3);
  EXPECT_EQ(f->Champ(2)->Genre(), GCD_Num);
  EXPECT_EQ(f->Champ(1)->Offset(), 11u);
  EXPECT_EQ(f->ChercherChamp(u"ABSENT"), nullptr);
  EXPECT_EQ(f->ChercherChamp(u"ABSENT"), nullptr);  // the miss is cached
  EXPECT_EQ(f->ChercherChamp(u"mat"), nullptr);     // names compare with case
  EXPECT_EQ(f->TexteChaine(u"ABSENT", true), u"");
  try {
    f->ChercherChamp(u"NB", GCD_Chaine);
    ADD_FAILURE() << "wrong kind accepted";
  } catch (const EDBError& e) {
    EXPECT_EQ(e.Message(), u"Conversion en chaîne impossible.\r\nFichier : " + CheminU("m.dbf") +
                               u"; Champ = \"NB\"");
  }
}

// The header, the descriptors and the size disagree, a descriptor is empty
// or of an unknown type: the file is refused with EDBError, shown, and the
// read answers false; a missing file shows the open message.
TEST_F(LectureDBase, FichiersRefuses) {
  const std::string LBon = Matieres({{u"Maths", u"MA"}});
  const size_t D = 32;  // first descriptor
  struct TCas {
    const char* Nom;
    std::function<void(std::string&)> Abimer;
  };
  const TCas LCas[] = {
      {"tronque", [](std::string& o) { o.resize(20); }},
      {"entete plus long que le fichier", [](std::string& o) { o[9] = 0x40; }},
      {"entete trop court", [](std::string& o) { o[8] = 0x20, o[9] = 0; }},
      {"article plus long que les champs", [](std::string& o) { o[10] = 0x40; }},
      {"longueur nulle", [=](std::string& o) { o[D + 16] = 0; }},
      {"lettre inconnue", [=](std::string& o) { o[D + 32 + 11] = 'X'; }},
      {"champ depassant l'article", [=](std::string& o) { o[D + 64 + 16] = 9; }},
      {"article nul", [](std::string& o) { o[10] = 0, o[11] = 0; }},
  };
  for (const auto& c : LCas) {
    std::string o = LBon;
    c.Abimer(o);
    std::vector<UString> LLus;
    Messages.clear();
    EXPECT_FALSE(Lire(o, LLus)) << c.Nom;
    EXPECT_TRUE(LLus.empty()) << c.Nom;
    ASSERT_EQ(Messages.size(), 1u) << c.Nom;
    EXPECT_NE(Messages[0].find(u"dBASE"), UString::npos) << c.Nom;
  }
  Messages.clear();
  IPtr<TFichierDBase> f;
  EXPECT_FALSE(TFichierDBase::Ouvrir(CheminU("absent.dbf"), f));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], u"Impossible d'ouvrir le fichier " + CheminU("absent.dbf") +
                             u". Le fichier est peut être utilisé par une autre application.");
}

// Random changes to a good file: the reader never crashes, never hands over
// more records than the data holds, and reads every field of what it hands.
TEST_F(LectureDBase, OctetsAuHasard) {
  const std::string LBon = Matieres({{u"Maths", u"MA"}, {u"EPS", u"EP"}, {u"Arts", u"AR"}});
  std::mt19937 g(269);
  for (int essai = 0; essai < 300; ++essai) {
    std::string o = LBon;
    for (int n = 1 + int(g() % 4); n > 0; --n) o[g() % o.size()] = char(g());
    if (g() % 4 == 0) o.resize(g() % o.size());
    Ecrire("m.dbf", o);
    size_t LVus = 0;
    auto LAction = Nouveau<TActionLectureArticleDBaseCallBack>([&](TFichierDBase& f) {
      ++LVus;
      for (int32_t i = 0; i < f.NombreChamps(); ++i) f.TexteChamp(*f.Champ(i), true);
      return false;
    });
    TFichierDBase::LireArticles(CheminU("m.dbf"), *LAction);
    EXPECT_LE(LVus, o.size() / 2) << essai;
  }
}

// An EDBError raised by the action ends the read: shown, and false.
TEST_F(LectureDBase, ErreurDeLActionArreteLaLecture) {
  Ecrire("m.dbf", Matieres({{u"A", u"A"}, {u"B", u"B"}}));
  int n = 0;
  auto LAction = Nouveau<TActionLectureArticleDBaseCallBack>([&](TFichierDBase& f) {
    ++n;
    f.ChercherChamp(u"NB", GCD_Date);
    return false;
  });
  EXPECT_FALSE(TFichierDBase::LireArticles(CheminU("m.dbf"), *LAction));
  EXPECT_EQ(n, 1);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].substr(0, 30), u"Conversion en date impossible.");
}

// Debian's dbfread reads names, types, lengths, decimals, the file's date,
// the count and every value, in code pages 850 and 1252.
class DbfreadDBase : public essai::DossierEssai {};

TEST_F(DbfreadDBase, LuParDbfread) {
  for (bool LCp850 : {true, false}) {
    TTable t(u"KIV_ESSAI.DBF");
    auto LNom = t.Export->AjouterChampChaine(u"NOM", 20, u"");
    auto LDate = t.Export->AjouterChampDate(u"NAISSANCE", 8, u"");
    auto LActif = t.Export->AjouterChampBooleen(u"ACTIF", 1, u"");
    auto LMontant = t.Export->AjouterChampNumerique(u"MONTANT", 8, u"", 2);
    auto LRang = t.Export->AjouterChampNumerique(u"RANG", 4, u"", 0);
    const std::pair<const char16_t*, double> LLignes[] = {{u"Élève à œuvre", 1.5},
                                                          {u"Noël ç", -20}};
    for (auto [n, v] : LLignes) {
      t.Export->NouvelArticle();
      LNom->AffecterValeur(n, LCp850);
      LDate->AffecterDate(EncoderDate(1995, 4, 28));
      LActif->AffecterValeur(v > 0);
      LMontant->AffecterValeur(v);
      LRang->AffecterValeur(7);
      t.Export->EcrireArticle();
    }
    Ecrire("essai.dbf", Octets(t.Terminer()));
    const std::string LScript =
        "import sys, dbfread\n"
        "t = dbfread.DBF(sys.argv[1], encoding=sys.argv[2])\n"
        "print(t.date, len(t))\n"
        "for f in t.fields: print(f.name, f.type, f.length, f.decimal_count)\n"
        "for r in t: print(repr(list(r.values())))\n";
    auto r = essai::LancerOutil(
        {"/usr/bin/python3", "-c", LScript, Chemin("essai.dbf"), LCp850 ? "cp850" : "cp1252"},
        Chemin());
    ASSERT_EQ(r.Code, 0) << "python3-dbfread";
    // "œ" is not in code page 850: its ASCII best fit.
    const std::string LEleve = LCp850 ? "Élève à ouvre" : "Élève à œuvre";
    EXPECT_EQ(r.Sortie,
              "1995-04-28 2\n"
              "NOM C 20 0\nNAISSANCE D 8 0\nACTIF L 1 0\nMONTANT N 8 2\nRANG N 4 0\n"
              "['" +
                  LEleve +
                  "', datetime.date(1995, 4, 28), True, 1.5, 7]\n"
                  "['Noël ç', datetime.date(1995, 4, 28), False, -20.0, 7]\n")
        << (LCp850 ? "cp850" : "cp1252");
  }
}

}  // namespace
}  // namespace tessaron
