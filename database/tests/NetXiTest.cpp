// Stored tables: exact bytes of a plain table, unwritable and unreadable
// articles, the canary marker, encryption, partial sending, the persistence
// delegate and its results, work sessions.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "database/BaseXi.h"
#include "database/CommandeModification.h"
#include "database/DictionnaireConvertisseurs.h"
#include "database/IdentsTemporaires.h"
#include "database/NetResultat.h"
#include "database/NetXi.h"
#include "database/OptionsLibrairies.h"
#include "database/Xi.h"
#include "essais/ArticlesEssai.h"
#include "essais/ConteneurEssai.h"
#include "essais/DossierEssai.h"
#include "essais/FilsProcessusEssai.h"
#include "foundation/noyau/CalculParallele.h"
#include "foundation/noyau/Sanitiseurs.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FormateurTexte.h"
#include "foundation/systeme/Chiffrement.h"
#include "foundation/systeme/CvRegistry.h"

namespace tessaron {
// Names of this file apart from those of the tests built with it.
namespace test_net_xi {

using essai::TXiArticlesEssai;
using essai::TypeArticleEssai;

class TNetXiEssai : public TNetXi {
 public:
  TS_CLASSE(TNetXiEssai, TNetXi)
  TNetXiEssai(bool ACrypte, IPtr<ISessionDeTravail> ASession, TXiClientServeur_* ATable,
              TObjetInterfacable* AOwner = nullptr, TBaseXi* ABase = nullptr)
      : TNetXi(AOwner, 0, nullptr, std::move(ASession), u"ARTICLE", ATable, ABase),
        FCrypte(ACrypte) {}
  void EstCrypte(bool& ACrypte) override { ACrypte = FCrypte; }
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& s) override {
    s = &DescriptionEnregistrement<TypeArticleEssai>();
  }
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>& AErreur,
                          int32_t) override {
    const auto& s = *static_cast<const TypeArticleEssai*>(AStocke);
    if (s.Nom == u"ABANDON") {
      AErreur = Nouveau<TErreurAbandonLectureArticle>(u"abandon");
      return;
    }
    if (s.Nom == u"ILLISIBLE") {
      ErreurConversionLecture(AErreur, u"illisible");
      return;
    }
    *static_cast<TypeArticleEssai*>(AMemoire) = s;
  }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>&, uint32_t,
                           int32_t) override {
    const auto& m = *static_cast<const TypeArticleEssai*>(AMemoire);
    if (m.Nom == u"ECHEC") throw EConvertError(u"conversion refusée");
    *static_cast<TypeArticleEssai*>(AStocke) = m;
  }
  void EnregistrerModification(int32_t AAction, uint32_t ANumero) override {
    Modifications.push_back({AAction, ANumero});
  }
  std::vector<std::pair<int32_t, uint32_t>> Modifications;

 private:
  bool FCrypte;
};

void Ajouter32(std::vector<uint8_t>& o, uint32_t v) {
  for (int i = 0; i < 4; ++i) o.push_back(uint8_t(v >> (8 * i)));
}
void AjouterTexte(std::vector<uint8_t>& o, const std::string& s) {
  Ajouter32(o, uint32_t(s.size()));
  o.insert(o.end(), s.begin(), s.end());
}

// The bytes a table of AArticles test articles is written as: its counts,
// then each record (its marker, Ident i, ANom(i) and AValeur(i)).
std::vector<uint8_t> OctetsArticlesEssai(int AArticles, const std::function<std::string(int)>& ANom,
                                         const std::function<int32_t(int)>& AValeur) {
  std::vector<uint8_t> o;
  Ajouter32(o, uint32_t(AArticles));
  Ajouter32(o, uint32_t(AArticles));
  for (int i = 1; i <= AArticles; ++i) {
    Ajouter32(o, 0x69547241);
    Ajouter32(o, uint32_t(i));
    AjouterTexte(o, ANom(i));
    Ajouter32(o, uint32_t(AValeur(i)));
  }
  return o;
}

struct TSessionEssai : public TNetSessionDeTravail {
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutDebuter() override { return true; }
};

class NetXiTest : public ::testing::Test {
 protected:
  void SetUp() override { FTable = CreerNonCompte<TXiArticlesEssai>(); }
  void TearDown() override {
    FNetXis.clear();
    FTable->Detruire();
    for (auto* t : FAutres) t->Detruire();
    OptionsLibrairies().debug = false;
  }
  TNetXiEssai* NouveauNetXi(TXiClientServeur_* ATable, bool ACrypte = false) {
    FNetXis.push_back(Nouveau<TNetXiEssai>(ACrypte, FSession, ATable));
    return FNetXis.back().get();
  }
  uint32_t Ajouter(const UString& ANom, int32_t AValeur) {
    TypeArticleEssai a{0, ANom, AValeur};
    return FTable->CreerArticle(a);
  }
  std::vector<uint8_t> Ecrire(TNetXi* ANetXi) {
    TMemoryStream f;
    auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    ANetXi->Serialiser(b.get(), nullptr);
    return f.Octets();
  }
  // Reads AOctets into a new empty table; the error raised, if any.
  UString Lire(const std::vector<uint8_t>& AOctets, TXiArticlesEssai*& ATable,
               bool ACrypte = false) {
    ATable = CreerNonCompte<TXiArticlesEssai>();
    FAutres.push_back(ATable);
    return LireDans(AOctets, ATable, ACrypte);
  }
  // Reads AOctets into ATable through a new stored form; the messages of a
  // failed read, each followed by "|".
  UString LireDans(const std::vector<uint8_t>& AOctets, TXiArticlesEssai* ATable,
                   bool ACrypte = false) {
    TNetXi* n = NouveauNetXi(ATable, ACrypte);
    TMemoryStream f(AOctets);
    auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    UString r;
    try {
      n->Deserialiser(b.get(), nullptr);
    } catch (EResultat& e) {
      for (auto& s : e.GetResultat()->GetTousLesResultats()) r += s->GetMessage() + u"|";
    }
    return r;
  }
  // Reads AOctets through ANetXi; for a failed read its message, then each
  // of its results after "|".
  static UString MessagesLecture(TNetXi* ANetXi, const std::vector<uint8_t>& AOctets) {
    TMemoryStream f(AOctets);
    UString r;
    try {
      ANetXi->Deserialiser(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), nullptr);
    } catch (EResultat& e) {
      r = e.Message();
      for (auto& x : e.GetResultat()->GetTousLesResultats()) r += u"|" + x->GetMessage();
    } catch (const Exception& e) {
      r = e.Message();
    }
    return r;
  }
  TXiArticlesEssai* FTable = nullptr;
  IPtr<ISessionDeTravail> FSession;
  std::vector<IPtr<TNetXiEssai>> FNetXis;
  std::vector<TXiArticlesEssai*> FAutres;
};

// Written to a memory stream, the records take their room by large steps:
// a table far beyond one step, with accented texts (longer in the file than
// in characters) and long ones, is its exact bytes all the same.
TEST_F(NetXiTest, TableEcritOctetsExactsEtRelitEgal) {
  NouveauNetXi(FTable);
  constexpr int KArticles = 6000;
  auto Nom = [](int i) {
    const std::string n = std::to_string(i);
    if (i % 1000 == 0) {
      std::string LLong;
      for (int k = 0; k < 300; ++k) LLong += "é";
      return LLong + n;
    }
    return (i % 3 == 0 ? "Né" : "N") + n;
  };
  for (int i = 1; i <= KArticles; ++i) Ajouter(DepuisUtf8(Nom(i)), i * 7);
  const std::vector<uint8_t> LAttendu =
      OctetsArticlesEssai(KArticles, Nom, [](int i) { return i * 7; });
  ASSERT_GT(LAttendu.size(), size_t(2 * TBinaryFormatter::TMargeEcriture::KPas));
  const auto LOctets = Ecrire(FNetXis[0].get());
  EXPECT_EQ(0, std::memcmp(LOctets.data(), "\x70\x17\0\0\x70\x17\0\0ArTi", 12));
  ASSERT_EQ(LAttendu, LOctets);

  TXiArticlesEssai* t;
  EXPECT_EQ(u"", Lire(LOctets, t));
  ASSERT_EQ(KArticles, t->NbArticles());
  EXPECT_EQ(uint32_t(KArticles), t->DernierIdent());
  for (uint32_t n : *FTable) {
    const auto& a = FTable->Article(n);
    const auto& b = t->Article(t->GetNumeroParIdent(a.Ident));
    EXPECT_EQ(a.Nom, b.Nom);
    EXPECT_EQ(a.Valeur, b.Valeur);
  }
}

// Records put straight into the stream where it has room, through the
// formatter where it has not: three-byte texts of growing lengths among
// short ones outgrow the room that the record before them left, after the
// Ident put in place. The bytes are exact, and a formatter over a stream
// not in memory writes the same ones.
TEST_F(NetXiTest, EnregistrementsAuBoutDeLaPlaceDonnentLesOctetsExacts) {
  NouveauNetXi(FTable);
  constexpr int KArticles = 300;
  auto Nom = [](int i) {
    std::string n = "N" + std::to_string(i);
    if (i % 4 == 0)
      for (int k = 0; k < 3000 * (i / 4 % 7 + 1) + i % 13; ++k) n += "€";
    return n;
  };
  for (int i = 1; i <= KArticles; ++i) Ajouter(DepuisUtf8(Nom(i)), -i);
  const std::vector<uint8_t> LAttendu =
      OctetsArticlesEssai(KArticles, Nom, [](int i) { return -i; });
  ASSERT_GT(LAttendu.size(), size_t(6 * TBinaryFormatter::TMargeEcriture::KPas));
  ASSERT_EQ(LAttendu, Ecrire(FNetXis[0].get()));

  const std::string LChemin = testing::TempDir() + "net_xi_en_place.bin";
  {
    TFileStream f(LChemin, fmCreate);
    FNetXis[0]->Serialiser(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), nullptr);
  }
  std::ifstream LFichier(LChemin, std::ios::binary);
  const std::vector<uint8_t> LSurDisque((std::istreambuf_iterator<char>(LFichier)),
                                        std::istreambuf_iterator<char>());
  std::remove(LChemin.c_str());
  EXPECT_EQ(LAttendu, LSurDisque);
}

// A table converted and written by slices on several threads when asked:
// "PANNE" raises past the conversion (no Exception of ours), "ECHEC" fails
// it (TNetXiEssai); the threads that converted are noted.
class TNetXiTranchesEssai : public TNetXiEssai {
 public:
  TS_CLASSE(TNetXiTranchesEssai, TNetXiEssai)
  using TNetXiEssai::TNetXiEssai;
  bool ConversionEcritureParTranches() const override { return ParTranches; }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>& AErreur,
                           uint32_t ANumero, int32_t AAction) override {
    {
      std::unique_lock LVerrou(FGarde);
      Fils.insert(std::this_thread::get_id());
      if (AttendreUnSecondFil && !FAttendu) {
        // The first conversion waits for a second thread's, so that a write
        // by slices shows its threads however busy the machine is (bounded:
        // a serial write fails the test, it does not hang).
        FAttendu = true;
        FSecondFil.wait_for(LVerrou, std::chrono::seconds(20), [this] { return Fils.size() > 1; });
      } else if (Fils.size() > 1) {
        FSecondFil.notify_all();
      }
    }
    if (Panne && static_cast<const TypeArticleEssai*>(AMemoire)->Nom == u"PANNE")
      throw std::runtime_error("panne de conversion");
    TNetXiEssai::ConvertirEnStockage(AMemoire, AStocke, AErreur, ANumero, AAction);
  }
  bool ParTranches = true;
  bool Panne = false;
  bool AttendreUnSecondFil = false;
  std::set<std::thread::id> Fils;

 private:
  std::mutex FGarde;
  std::condition_variable FSecondFil;
  bool FAttendu = false;
};

// Texts of every kind: empty, ASCII, two-, three- and four-byte UTF-8
// (a surrogate pair), a lone surrogate, long ones past the stack's short
// text and past a margin's step.
UString NomDeTranche(int i) {
  switch (i % 9) {
    case 0:
      return u"";
    case 1:
      return u"Civilité " + DepuisUtf8(std::to_string(i));
    case 2:
      return u"€ " + DepuisUtf8(std::to_string(i));
    case 3:
      return u"\U0001D11E clé";
    case 4:
      return UString(1, char16_t(0xD800)) + u"x";
    case 5:
      return UString(size_t(40 + i % 50), u'é');
    case 6:
      return (i / 9) % 1500 == 0 ? UString(size_t(70000), u'a') : u"M.";
    default:
      return DepuisUtf8("article " + std::to_string(i));
  }
}

// Written by slices, a table above the threshold is the bytes written one by
// one, its failed articles ("AnEc") and their errors in the same places.
// The stream may have room reserved, which the slices' bytes take before
// they are copied: more than they need (texts of one length: the room grown
// ahead is cut), less (a few long texts: the rest grows after), and after
// bytes of its own.
TEST_F(NetXiTest, EcritureParTranchesDonneLesOctetsArticleParArticle) {
  constexpr int KArticles = 30000;
  struct TCas {
    const char* Nom;
    bool Uniformes;  // texts of one length, else NomDeTranche's
    size_t Place;    // capacity reserved in the stream
    size_t Devant;   // bytes already in it
  };
  for (const TCas c :
       {TCas{"no room", false, 0, 0}, TCas{"room to spare", false, size_t(8) << 20, 0},
        TCas{"room for part", false, size_t(300) << 10, 0},
        TCas{"after bytes, room to spare", false, size_t(8) << 20, 37},
        TCas{"texts of one length, room to spare", true, size_t(8) << 20, 0}}) {
    SCOPED_TRACE(c.Nom);
    TXiArticlesEssai* LTable = CreerNonCompte<TXiArticlesEssai>();
    FAutres.push_back(LTable);
    for (int i = 1; i <= KArticles; ++i) {
      const UString LNom =
          c.Uniformes ? DepuisUtf8("article " + std::to_string(100000 + i)) : NomDeTranche(i);
      TypeArticleEssai a{0, i % 7001 == 0 ? UString(u"ECHEC") : LNom, i * 3 - 40000};
      LTable->CreerArticle(a);
    }
    struct TEcrit {
      std::vector<uint8_t> Octets;
      std::vector<UString> Erreurs;
    };
    auto EcrireAvec = [&](bool AParTranches, size_t& AFils) {
      auto n = Nouveau<TNetXiTranchesEssai>(false, FSession, LTable);
      n->ParTranches = AParTranches;
      n->AttendreUnSecondFil = AParTranches && NombreProcesseursUtilisables() > 1;
      TMemoryStream f;
      f.Octets().reserve(c.Place);
      for (size_t k = 0; k < c.Devant; ++k) f.WriteBuffer("x", 1);
      auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
      TEcrit r;
      try {
        n->Serialiser(b.get(), nullptr);
      } catch (EExceptionSerializationNetDonnee& e) {
        for (auto& x : e.GetResultat()->GetTousLesResultats()) r.Erreurs.push_back(x->GetMessage());
      }
      r.Octets = f.Octets();
      AFils = n->Fils.size();
      return r;
    };
    size_t LFilsSerie = 0, LFilsTranches = 0;
    const TEcrit LSerie = EcrireAvec(false, LFilsSerie);
    const TEcrit LTranches = EcrireAvec(true, LFilsTranches);
    ASSERT_EQ(LSerie.Octets.size(), LTranches.Octets.size());
    EXPECT_TRUE(LSerie.Octets == LTranches.Octets);
    EXPECT_FALSE(LSerie.Erreurs.empty());
    EXPECT_EQ(LSerie.Erreurs, LTranches.Erreurs);
    EXPECT_EQ(1u, LFilsSerie);
    if (NombreProcesseursUtilisables() > 1) {
      EXPECT_GT(LFilsTranches, 1u);
    }
    if (c.Devant > 0) continue;
    TXiArticlesEssai* t;
    EXPECT_NE(u"", Lire(LTranches.Octets, t));
    EXPECT_EQ(KArticles - 4, t->NbArticles());
  }
}

// A base file holding one table written by slices.
class EcritureParTranchesFichier : public essai::DossierEssai {
 protected:
  void TearDown() override {
    FNetXi = nullptr;
    if (FTable) FTable->Detruire();
    essai::DossierEssai::TearDown();
  }
  // The table (30,000 articles, one of them "PANNE" in the last slice) in a
  // new file.
  void Creer(essai::TConteneurEssai& AConteneur) {
    FTable = CreerNonCompte<TXiArticlesEssai>();
    for (int i = 1; i <= 30000; ++i) {
      TypeArticleEssai a{0, i == 29000 ? UString(u"PANNE") : NomDeTranche(i), i};
      FTable->CreerArticle(a);
    }
    FNetXi = Nouveau<TNetXiTranchesEssai>(false, IPtr<ISessionDeTravail>(), FTable);
    AConteneur.Conteneur->AjouterNetDonnee(FNetXi.get());
    AConteneur.CreerFichier();
    AConteneur.Ecrire();
  }
  TXiArticlesEssai* FTable = nullptr;
  IPtr<TNetXiTranchesEssai> FNetXi;
};

// A slice whose conversion raises fails the write as one by one does, with
// the same report, and leaves the former file whole, no temporary file left.
TEST_F(EcritureParTranchesFichier, UnePanneDansUneTrancheLaisseLAncienFichier) {
  essai::TConteneurEssai c(CheminU("base.ess"));
  Creer(c);
  std::ifstream LFlux(Chemin("base.ess"), std::ios::binary);
  const std::string LAvant((std::istreambuf_iterator<char>(LFlux)),
                           std::istreambuf_iterator<char>());
  ASSERT_GT(LAvant.size(), size_t(300000));
  FNetXi->Panne = true;
  std::string LRapports[2];
  for (const bool LParTranches : {false, true}) {
    FNetXi->ParTranches = LParTranches;
    FNetXi->Fils.clear();
    IPtr<IErreur> e;
    try {
      c.Conteneur->Ecrire(nullptr, nullptr, e);
      ADD_FAILURE() << "no exception";
    } catch (EExceptionEcritureFichier& x) {
      LRapports[LParTranches] = essai::MessagesResultat(x.GetResultat());
    }
    std::ifstream LApres(Chemin("base.ess"), std::ios::binary);
    EXPECT_EQ(LAvant, std::string((std::istreambuf_iterator<char>(LApres)),
                                  std::istreambuf_iterator<char>()));
    EXPECT_FALSE(std::filesystem::exists(Chemin("base.ess.tmp")));
    if (LParTranches && NombreProcesseursUtilisables() > 1) {
      EXPECT_GT(FNetXi->Fils.size(), 1u);
    }
  }
  EXPECT_NE(LRapports[0].find("panne de conversion"), std::string::npos) << LRapports[0];
  EXPECT_EQ(LRapports[0], LRapports[1]);
}

// Written by slices, a base file is the bytes written one by one: the
// slices go to the file from a thread of their own while the image is
// built, the section's size is filled in behind them, and the tables after
// follow. Failed articles ("AnEc") are reported and the write goes on, once
// and again (the slices' memory of a write taken again by the next).
TEST_F(EcritureParTranchesFichier, LeFichierParTranchesEstCeluiArticleParArticle) {
  essai::TConteneurEssai c(CheminU("base.ess"));
  Creer(c);
  for (int i = 0; i < 3; ++i) {
    TypeArticleEssai a{0, u"ECHEC", i};
    FTable->CreerArticle(a);
  }
  TXiArticlesEssai* LApres = CreerNonCompte<TXiArticlesEssai>();
  for (int i = 1; i <= 20; ++i) {
    TypeArticleEssai a{0, NomDeTranche(i), -i};
    LApres->CreerArticle(a);
  }
  auto LNetApres = Nouveau<TNetXiTranchesEssai>(false, IPtr<ISessionDeTravail>(), LApres);
  c.Conteneur->AjouterNetDonnee(LNetApres.get());
  struct TEcrit {
    std::string Octets;
    std::string Rapport;
  };
  std::vector<TEcrit> LEcrits;
  for (const bool LParTranches : {false, true, true}) {
    SCOPED_TRACE(LParTranches);
    FNetXi->ParTranches = LParTranches;
    IPtr<IErreur> e;
    c.Conteneur->Ecrire(nullptr, nullptr, e);
    ASSERT_TRUE(e);
    std::ifstream LFlux(Chemin("base.ess"), std::ios::binary);
    LEcrits.push_back(
        {std::string((std::istreambuf_iterator<char>(LFlux)), std::istreambuf_iterator<char>()),
         essai::MessagesResultat(e)});
    EXPECT_FALSE(std::filesystem::exists(Chemin("base.ess.tmp")));
  }
  ASSERT_GT(LEcrits[0].Octets.size(), size_t(300000));
  EXPECT_NE(LEcrits[0].Rapport.find("conversion refusée"), std::string::npos) << LEcrits[0].Rapport;
  for (size_t k = 1; k < LEcrits.size(); ++k) {
    EXPECT_TRUE(LEcrits[k].Octets == LEcrits[0].Octets) << "write " << k;
    EXPECT_EQ(LEcrits[k].Rapport, LEcrits[0].Rapport);
  }
  c.Conteneur->RetirerNetDonnee(LNetApres.get());
  LNetApres = nullptr;
  LApres->Detruire();
}

TEST_F(NetXiTest, TableVideEstSonEnteteSeule) {
  NouveauNetXi(FTable);
  EXPECT_EQ(std::vector<uint8_t>(8, 0), Ecrire(FNetXis[0].get()));
}

TEST_F(NetXiTest, ArticleNonConvertibleDonneAnEcEtLaLecturePoursuit) {
  NouveauNetXi(FTable);
  Ajouter(u"A", 1);
  Ajouter(u"ECHEC", 2);
  Ajouter(u"C", 3);
  UString LErreur, LTitres;
  std::vector<uint8_t> LOctets;
  try {
    Ecrire(FNetXis[0].get());
  } catch (EExceptionSerializationNetDonnee& e) {
    LErreur = e.GetResultat()->GetTousLesResultats().back()->GetMessage();
    LTitres = e.GetResultat()->GetMessage();
    for (auto& x : e.GetResultat()->GetTousLesResultats()) LTitres += u"|" + x->GetMessage();
  }
  EXPECT_EQ(u"Exception = conversion refusée", LErreur);
  // The datum's and the table's titles, built once a step failed, name them.
  const UString LNom = FNetXis[0]->GetNom();
  EXPECT_NE(UString::npos, LTitres.find(u"Erreur de sérialisation NetDonnee " + LNom))
      << VersUtf8(LTitres);
  EXPECT_NE(UString::npos, LTitres.find(u"Erreur écriture données de la table " + LNom))
      << VersUtf8(LTitres);
  // The entry keeps its place: "AnEc" right after the first record.
  FNetXis.clear();
  // Write again, this time capturing the bytes despite the reported error.
  TNetXi* n = NouveauNetXi(FTable);
  TMemoryStream f;
  auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  EXPECT_THROW(n->Serialiser(b.get(), nullptr), EExceptionSerializationNetDonnee);
  b.reset();
  LOctets = f.Octets();
  const size_t LPremier = 8 + 4 + 4 + 4 + 1 + 4;
  EXPECT_EQ(3u, LOctets[4]);
  EXPECT_EQ(0, std::memcmp(LOctets.data() + LPremier, "AnEcArTi", 8));

  TXiArticlesEssai* t;
  const UString LLu = Lire(LOctets, t);
  EXPECT_NE(UString::npos, LLu.find(u"ARTICLE - Article non écrit")) << VersUtf8(LLu);
  EXPECT_EQ(2, t->NbArticles());
}

TEST_F(NetXiTest, LectureArticlesIrreguliers) {
  NouveauNetXi(FTable);
  Ajouter(u"ABANDON", 1);
  Ajouter(u"ILLISIBLE", 2);
  Ajouter(u"BON", 3);
  auto LOctets = Ecrire(FNetXis[0].get());
  TXiArticlesEssai* t;
  const UString LLu = Lire(LOctets, t);
  EXPECT_EQ(1, t->NbArticles());
  EXPECT_EQ(UString::npos, LLu.find(u"abandon"));
  EXPECT_NE(UString::npos, LLu.find(u"illisible"));
  EXPECT_NE(UString::npos, LLu.find(u"Erreur conversion déserialisation ARTICLE (TNetXiEssai)"));
}

TEST_F(NetXiTest, IdentZeroSignaleEtDernierIdentJamaisAbaisse) {
  std::vector<uint8_t> o;
  Ajouter32(o, 50);
  Ajouter32(o, 2);
  Ajouter32(o, 0x69547241);
  Ajouter32(o, 0);
  AjouterTexte(o, "Z");
  Ajouter32(o, 0);
  Ajouter32(o, 0x69547241);
  Ajouter32(o, 9);
  AjouterTexte(o, "Neuf");
  Ajouter32(o, 0);
  TXiArticlesEssai* t;
  const UString LLu = Lire(o, t);
  EXPECT_NE(UString::npos, LLu.find(u"LireArticle ARTICLE : Ident = 0"));
  EXPECT_EQ(1, t->NbArticles());
  EXPECT_EQ(50u, t->DernierIdent());
}

// Rows made in a table before its section is read (another table's initial
// articles write them) keep their Idents: an empty section, whose header
// says none was ever given, does not hand them out again.
TEST_F(NetXiTest, UneSectionLueGardeLesIdentsDejaDonnes) {
  TNetXi* n = NouveauNetXi(FTable);
  for (const char16_t* LNom : {u"A", u"B", u"C"}) Ajouter(LNom, 1);
  ASSERT_EQ(3u, FTable->DernierIdent());
  std::vector<uint8_t> o;
  Ajouter32(o, 0);
  Ajouter32(o, 0);
  TMemoryStream f(o);
  auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  n->Deserialiser(b.get(), nullptr);
  EXPECT_EQ(3u, FTable->DernierIdent());
  EXPECT_EQ(4u, FTable->Article(Ajouter(u"D", 1)).Ident);
  EXPECT_EQ(4, FTable->NbArticles());
}

TEST_F(NetXiTest, MarqueurInvalideArreteLaLecture) {
  NouveauNetXi(FTable);
  Ajouter(u"A", 1);
  Ajouter(u"B", 2);
  auto LOctets = Ecrire(FNetXis[0].get());
  LOctets[8 + 4 + 4 + 4 + 1 + 4] ^= 0xFF;  // the second marker
  TXiArticlesEssai* t = CreerNonCompte<TXiArticlesEssai>();
  TNetXi* n = NouveauNetXi(t);
  TMemoryStream f(LOctets);
  auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  UString LMessage;
  try {
    n->Deserialiser(b.get(), nullptr);
  } catch (EExceptionLectureStream& e) {
    LMessage = e.Message();
  }
  b.reset();
  EXPECT_EQ(u"ARTICLE - Canary article non vérifié (décalage ?)", LMessage);
  FNetXis.pop_back();
  t->Detruire();
}

// A read loads its articles in bulk: an Ident already read is refused as
// article by article (same message, the next articles numbered on), and a
// read cut by a damaged marker leaves the articles read before it, with
// their Ident index exact, an Ident read twice before it refused: all as a
// table fed the same records one by one.
TEST_F(NetXiTest, LectureGroupeeCommeArticleParArticle) {
  struct TCas {
    const char* Nom;
    std::vector<uint32_t> Idents;
    bool MarqueurAbime;  // one more entry, whose marker is damaged
    const char16_t* Message;
  };
  const TCas LCas[] = {
      {"Idents out of order", {4, 2, 9, 1}, false, u""},
      {"Ident read twice",
       {4, 2, 4, 7},
       false,
       u"LireArticle ARTICLE : Erreur de création - TIndexComparaison_ [Ident]"},
      {"cut by a damaged marker",
       {4, 2, 7},
       true,
       u"ARTICLE - Canary article non vérifié (décalage ?)"},
      // The checks put off to the load's end never come: the read is done
      // again with them, so that the later Ident is refused all the same.
      {"Ident read twice, then cut by a damaged marker",
       {4, 2, 4, 7},
       true,
       u"ARTICLE - Canary article non vérifié (décalage ?)"},
  };
  for (const TCas& c : LCas) {
    std::vector<uint8_t> o;
    Ajouter32(o, 9);
    Ajouter32(o, uint32_t(c.Idents.size() + (c.MarqueurAbime ? 1 : 0)));
    TXiArticlesEssai* LReference = CreerNonCompte<TXiArticlesEssai>();
    FAutres.push_back(LReference);
    for (uint32_t i : c.Idents) {
      Ajouter32(o, 0x69547241);
      Ajouter32(o, i);
      AjouterTexte(o, "N" + std::to_string(i));
      Ajouter32(o, int32_t(i) * 3);
      TypeArticleEssai a{i, u"N" + DepuisUtf8(std::to_string(i)), int32_t(i) * 3};
      LReference->DoCreer(&a);
    }
    if (c.MarqueurAbime) {
      Ajouter32(o, 0x69547242);
      Ajouter32(o, 8);
    }
    TXiArticlesEssai* t = CreerNonCompte<TXiArticlesEssai>();
    FAutres.push_back(t);
    const UString LMessage = MessagesLecture(NouveauNetXi(t), o);
    EXPECT_NE(LMessage.find(c.Message), UString::npos) << c.Nom << ": " << VersUtf8(LMessage);
    EXPECT_EQ(t->IndexIdent()->ListeNumeros(), LReference->IndexIdent()->ListeNumeros()) << c.Nom;
    EXPECT_EQ(t->GetNumerosArticles(), LReference->GetNumerosArticles()) << c.Nom;
    for (uint32_t i = 0; i <= 10; ++i)
      EXPECT_EQ(t->GetNumeroParIdent(i), LReference->GetNumeroParIdent(i))
          << c.Nom << ", Ident " << i;
    // The table goes on as the reference does.
    for (uint32_t i : {2u, 5u}) {
      TypeArticleEssai a{i, u"X", 0};
      TypeArticleEssai b = a;
      EXPECT_EQ(t->DoCreer(&a), LReference->DoCreer(&b)) << c.Nom << ", Ident " << i;
    }
    EXPECT_EQ(t->IndexIdent()->ListeNumeros(), LReference->IndexIdent()->ListeNumeros()) << c.Nom;
  }
}

// A table whose names are unique.
class TXiArticlesNomsEssai : public TXiArticlesEssai {
 public:
  TS_CLASSE(TXiArticlesNomsEssai, TXiArticlesEssai)
  TXiArticlesNomsEssai() { IndexNom = DeclarerIndex(true, {u"Nom"}); }
  TIndexComparaison_* IndexNom;
};

// The names' checks of a read are put off to its end: a name read twice (or
// equal by the collation) is found there and the table read again, each
// article checked as it is created: the later one refused with the message
// of article by article, once, the table and its indexes those of a table
// fed the same records one by one, the Ident given by the file kept. In a
// large table the end's checks run on several threads, the two names of a
// pair far apart in the file.
TEST_F(NetXiTest, NomsUniquesLusCommeArticleParArticle) {
  struct TCas {
    const char* Nom;
    std::vector<std::string> Noms;
    const char16_t* Message;
    uint32_t Remplissage = 0;  // distinct names read after the first one
  };
  constexpr uint32_t KGrande = 40000;
  const TCas LCas[] = {
      {"distinct names", {"Jean", "Anne", "Zoé", "Marc", "Zoe"}, nullptr},
      {"a name read twice",
       {"Jean", "Anne", "Marc", "Anne", "Luc"},
       u"LireArticle ARTICLE : Erreur de création"},
      {"equal by the collation",
       {"Jean", "Élise", "Marc", "ÉLISE"},
       u"LireArticle ARTICLE : Erreur de création"},
      {"distinct names, large table", {"Jean", "Zoé", "Zoe"}, nullptr, KGrande},
      {"a name read twice, large table",
       {"Anne", "Jean", "Anne"},
       u"LireArticle ARTICLE : Erreur de création",
       KGrande},
      {"equal by the collation, large table",
       {"Élise", "Marc", "ÉLISE"},
       u"LireArticle ARTICLE : Erreur de création",
       KGrande},
  };
  for (const TCas& c : LCas) {
    std::vector<std::string> LNoms(c.Noms.begin(), c.Noms.begin() + 1);
    for (uint32_t k = 0; k < c.Remplissage; ++k)
      LNoms.push_back("R" + std::to_string(k * 7919 % c.Remplissage));
    LNoms.insert(LNoms.end(), c.Noms.begin() + 1, c.Noms.end());
    const uint32_t LDernierIdent = std::max<uint32_t>(40, 3 + 2 * uint32_t(LNoms.size()));
    std::vector<uint8_t> o;
    Ajouter32(o, LDernierIdent);
    Ajouter32(o, uint32_t(LNoms.size()));
    auto* LReference = CreerNonCompte<TXiArticlesNomsEssai>();
    FAutres.push_back(LReference);
    uint32_t LIdent = 3;
    for (const std::string& LNom : LNoms) {
      Ajouter32(o, 0x69547241);
      Ajouter32(o, LIdent);
      AjouterTexte(o, LNom);
      Ajouter32(o, 7);
      TypeArticleEssai a{LIdent, DepuisUtf8(LNom), 7};
      LReference->DoCreer(&a);
      LIdent += 2;
    }
    auto* t = CreerNonCompte<TXiArticlesNomsEssai>();
    FAutres.push_back(t);
    const UString LMessage = LireDans(o, t);
    if (!c.Message) {
      EXPECT_EQ(LMessage, u"") << c.Nom;
    } else {
      const size_t p = LMessage.find(c.Message);
      EXPECT_NE(p, UString::npos) << c.Nom << ": " << VersUtf8(LMessage);
      EXPECT_EQ(LMessage.find(c.Message, p + 1), UString::npos)
          << c.Nom << ": " << VersUtf8(LMessage);
    }
    EXPECT_EQ(t->GetNumerosArticles(), LReference->GetNumerosArticles()) << c.Nom;
    EXPECT_EQ(t->IndexNom->ListeNumeros(), LReference->IndexNom->ListeNumeros()) << c.Nom;
    EXPECT_EQ(t->IndexIdent()->ListeNumeros(), LReference->IndexIdent()->ListeNumeros()) << c.Nom;
    for (uint32_t k : t->GetNumerosArticles())
      EXPECT_EQ(t->Article(k).Nom, LReference->Article(k).Nom) << c.Nom;
    EXPECT_EQ(t->DernierIdent(), LDernierIdent) << c.Nom;
    EXPECT_NO_THROW(t->IndexNom->VerifierTri()) << c.Nom;
  }
}

// A table whose values are unique: for every record, or under a filter by
// the name's first letter ("n": not unique, "x": left out, else unique).
class TXiArticlesValeursEssai : public TXiArticlesEssai {
 public:
  TS_CLASSE(TXiArticlesValeursEssai, TXiArticlesEssai)
  explicit TXiArticlesValeursEssai(bool AFiltre) {
    TFiltreIndex f = DeclIndex(true);
    if (AFiltre)
      f.Fonction = [](const void*, const void* r) {
        const UString& n = static_cast<const TypeArticleEssai*>(r)->Nom;
        if (!n.empty() && n[0] == u'n') return modeNonUnique;
        return !n.empty() && n[0] == u'x' ? modeNonIndexe : modeUnique;
      };
    IndexValeur = DeclarerIndexFiltre({u"Valeur"}, f);
  }
  TIndexComparaison_* IndexValeur;
};

// The checks of a unique index on a number, with or without a filter, are
// put off to the read's end too: a unique value that another entry had
// before it (or that a later entry repeats) is found there and the table
// read again, each article checked as it is created: the same refusal and
// message as article by article, the table and its indexes those of a table
// fed the same records one by one. A value read after a unique one of it
// but not unique itself is no refusal. Large tables, out of order, are
// checked by the sort.
TEST_F(NetXiTest, ValeursUniquesLuesCommeArticleParArticle) {
  struct TCas {
    const char* Nom;
    bool Filtre;
    std::vector<std::pair<std::string, int32_t>> Articles;
    bool Refus;
    uint32_t Remplissage = 0;  // distinct values read after the first one
  };
  constexpr uint32_t KGrande = 40000;
  const TCas LCas[] = {
      {"distinct values", false, {{"a", 5}, {"b", 1}, {"c", 9}}, false},
      {"a value read twice", false, {{"a", 5}, {"b", 1}, {"c", 5}}, true},
      {"in order, a value read twice", false, {{"a", 1}, {"b", 5}, {"c", 5}}, true},
      {"a value read twice, large table", false, {{"a", 5}, {"b", -1}, {"c", 5}}, true, KGrande},
      {"distinct values, large table", false, {{"a", 5}, {"b", -1}, {"c", -2}}, false, KGrande},
      {"filtered: two unique of one value", true, {{"a", 5}, {"b", 1}, {"c", 5}}, true},
      {"filtered: not unique after unique", true, {{"a", 5}, {"n", 5}, {"n", 5}}, false},
      {"filtered: unique after not unique", true, {{"n", 5}, {"b", 1}, {"c", 5}}, true},
      {"filtered: two not unique", true, {{"n", 5}, {"n", 5}, {"c", 6}}, false},
      {"filtered: left out beside unique", true, {{"x", 5}, {"a", 5}, {"x", 5}}, false},
      {"filtered: unique after not unique, large table",
       true,
       {{"n", 5}, {"b", -1}, {"c", 5}},
       true,
       KGrande},
      {"filtered: not unique after unique, large table",
       true,
       {{"a", 5}, {"b", -1}, {"n", 5}},
       false,
       KGrande},
  };
  for (const TCas& c : LCas) {
    std::vector<std::pair<std::string, int32_t>> LArticles(c.Articles.begin(),
                                                           c.Articles.begin() + 1);
    for (uint32_t k = 0; k < c.Remplissage; ++k)
      LArticles.emplace_back("r", 100 + int32_t(k * 7919 % c.Remplissage));
    LArticles.insert(LArticles.end(), c.Articles.begin() + 1, c.Articles.end());
    std::vector<uint8_t> o;
    Ajouter32(o, 3 + 2 * uint32_t(LArticles.size()));
    Ajouter32(o, uint32_t(LArticles.size()));
    auto* LReference = CreerNonCompte<TXiArticlesValeursEssai>(c.Filtre);
    FAutres.push_back(LReference);
    uint32_t LIdent = 3;
    for (const auto& [LNom, LValeur] : LArticles) {
      Ajouter32(o, 0x69547241);
      Ajouter32(o, LIdent);
      AjouterTexte(o, LNom);
      Ajouter32(o, uint32_t(LValeur));
      TypeArticleEssai a{LIdent, DepuisUtf8(LNom), LValeur};
      LReference->DoCreer(&a);
      LIdent += 2;
    }
    auto* t = CreerNonCompte<TXiArticlesValeursEssai>(c.Filtre);
    FAutres.push_back(t);
    {
      TCustomXi::TChargement LChargement(t, 1);
      EXPECT_TRUE(t->DiffererControlesChargement()) << c.Nom;
    }
    const UString LMessage = LireDans(o, t);
    if (!c.Refus) {
      EXPECT_EQ(LMessage, u"") << c.Nom;
    } else {
      const UString LAttendu =
          u"LireArticle ARTICLE : Erreur de création - " + t->IndexValeur->ToString();
      const size_t p = LMessage.find(LAttendu);
      EXPECT_NE(p, UString::npos) << c.Nom << ": " << VersUtf8(LMessage);
      EXPECT_EQ(LMessage.find(LAttendu, p + 1), UString::npos)
          << c.Nom << ": " << VersUtf8(LMessage);
    }
    EXPECT_EQ(t->GetNumerosArticles(), LReference->GetNumerosArticles()) << c.Nom;
    EXPECT_EQ(t->IndexValeur->ListeNumeros(), LReference->IndexValeur->ListeNumeros()) << c.Nom;
    EXPECT_EQ(t->IndexIdent()->ListeNumeros(), LReference->IndexIdent()->ListeNumeros()) << c.Nom;
    EXPECT_NO_THROW(t->IndexValeur->VerifierTri()) << c.Nom;
    // The table goes on checking as the reference does.
    TypeArticleEssai a{0, u"z", 5}, b = a;
    EXPECT_EQ(t->DoCreer(&a) == 0, LReference->DoCreer(&b) == 0) << c.Nom;
  }
}

// A stored table that says whether its conversions touch only their
// records; the stored records they were given are noted (the read on the
// loading thread has one).
class TNetXiIsoleEssai : public TNetXiEssai {
 public:
  TS_CLASSE(TNetXiIsoleEssai, TNetXiEssai)
  TNetXiIsoleEssai(IPtr<ISessionDeTravail> ASession, TXiClientServeur_* ATable, bool AIsolee,
                   bool ACrypte = false)
      : TNetXiEssai(ACrypte, std::move(ASession), ATable), FIsolee(AIsolee) {}
  bool ConversionLectureIsolee() const override { return FIsolee; }
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>& AErreur,
                          int32_t AMode) override {
    {
      std::lock_guard<std::mutex> v(FVerrou);
      Stockes.insert(AStocke);
    }
    TNetXiEssai::ConvertirEnMemoire(AStocke, AMemoire, AErreur, AMode);
  }
  std::set<const void*> Stockes;

 private:
  bool FIsolee;
  std::mutex FVerrou;
};

// An action after each article read that does nothing: the read then
// checks each article as it creates it, puts nothing off and takes no run.
class TActionNeutreEssai : public TActionPostLectureArticle {
 public:
  void Executer(uint32_t, IPtr<IErreur>&) override {}
};

// A large table whose conversion touches only its records is read as any
// other, on the loading thread: its articles, their numbers, Idents and
// index answers, the last Ident and every message are those of a read that
// checks each article as it creates it, for a clean file and for each kind
// of bad entry found late in it (the first one in file order is reported);
// so is the other form, which puts the checks off without runs. The same
// for an encrypted table, each record enciphered alone.
TEST_F(NetXiTest, LectureIsoleeCommeLectureSurUnFil) {
  constexpr uint32_t KEntrees = TNetXi::KSeuilLectureParallele + 1904;
  struct TEntree {
    uint32_t Marqueur = 0x69547241;
    uint32_t Ident;
    std::string Nom;
    int32_t Valeur;
  };
  struct TCas {
    const char* Nom;
    std::function<void(std::vector<TEntree>&)> Abimer;
    size_t Coupe = 0;  // bytes cut off the end
  };
  const TCas LCas[] = {
      {"clean", [](std::vector<TEntree>&) {}},
      {"an Ident read twice", [](std::vector<TEntree>& e) { e[5000].Ident = e[10].Ident; }},
      {"two Idents read twice",
       [](std::vector<TEntree>& e) {
         e[4200].Ident = e[11].Ident;
         e[4100].Ident = e[12].Ident;
       }},
      {"a name read twice", [](std::vector<TEntree>& e) { e[4800].Nom = e[20].Nom; }},
      {"an unreadable record", [](std::vector<TEntree>& e) { e[4500].Nom = "ILLISIBLE"; }},
      // Read again from the start: the first pass's messages are not kept.
      {"an unreadable record, then a name read twice",
       [](std::vector<TEntree>& e) {
         e[300].Nom = "ILLISIBLE";
         e[4800].Nom = e[20].Nom;
       }},
      {"an abandoned record", [](std::vector<TEntree>& e) { e[100].Nom = "ABANDON"; }},
      {"an Ident of zero", [](std::vector<TEntree>& e) { e[3000].Ident = 0; }},
      {"unwritten entries",
       [](std::vector<TEntree>& e) { e[5100].Marqueur = e[5900].Marqueur = 0x63456E41; }},
      {"a damaged marker", [](std::vector<TEntree>& e) { e[5200].Marqueur = 0x69547242; }},
      {"a text's length past the end", [](std::vector<TEntree>& e) { e[5990].Nom.clear(); }},
      {"cut in the last record", [](std::vector<TEntree>&) {}, 3},
  };
  TGUID LCle, LVecteur;
  CleChiffrementTables(LCle, LVecteur);
  TChiffreurAES128 LChiffreur(LCle, CRYPT_MODE_CBC);
  LChiffreur.SetVecteurInitialisation(LVecteur);
  for (const bool LCrypte : {false, true})
    for (const TCas& c : LCas) {
      const std::string LNom = std::string(LCrypte ? "encrypted, " : "") + c.Nom;
      std::vector<TEntree> LEntrees;
      for (uint32_t k = 0; k < KEntrees; ++k) {
        // Idents out of order, some names accented.
        const uint32_t i = 1 + (k * 7) % KEntrees;
        LEntrees.push_back(
            {0x69547241, i, (k % 5 == 0 ? "Élève " : "N") + std::to_string(i), int32_t(k) - 99});
      }
      c.Abimer(LEntrees);
      std::vector<uint8_t> o;
      Ajouter32(o, 3);
      Ajouter32(o, KEntrees);
      for (const TEntree& e : LEntrees) {
        Ajouter32(o, e.Marqueur);
        if (e.Marqueur == 0x63456E41) continue;
        std::vector<uint8_t> LEnregistrement;
        Ajouter32(LEnregistrement, e.Ident);
        if (e.Nom.empty())
          Ajouter32(LEnregistrement, 1u << 30);
        else
          AjouterTexte(LEnregistrement, e.Nom);
        Ajouter32(LEnregistrement, uint32_t(e.Valeur));
        if (LCrypte) {
          const std::vector<uint8_t> LChiffre = LChiffreur.Chiffrer(LEnregistrement);
          Ajouter32(o, uint32_t(LChiffre.size()));
          o.insert(o.end(), LChiffre.begin(), LChiffre.end());
        } else {
          o.insert(o.end(), LEnregistrement.begin(), LEnregistrement.end());
        }
      }
      o.resize(o.size() - c.Coupe);
      // The same bytes through each stored form; the messages of a failed read.
      auto* LSerie = CreerNonCompte<TXiArticlesNomsEssai>();
      auto* LDifferee = CreerNonCompte<TXiArticlesNomsEssai>();
      auto* LParallele = CreerNonCompte<TXiArticlesNomsEssai>();
      FAutres.insert(FAutres.end(), {LSerie, LDifferee, LParallele});
      auto LUnParUn = Nouveau<TNetXiIsoleEssai>(FSession, LSerie, false, LCrypte);
      LUnParUn->AjouterActionPostLecture(std::make_unique<TActionNeutreEssai>());
      const UString LAttendu = MessagesLecture(LUnParUn.get(), o);
      auto LSurUnFil = Nouveau<TNetXiIsoleEssai>(FSession, LDifferee, false, LCrypte);
      EXPECT_EQ(VersUtf8(MessagesLecture(LSurUnFil.get(), o)), VersUtf8(LAttendu)) << LNom;
      EXPECT_EQ(LSurUnFil->Stockes.size(), 1u) << LNom;
      auto LIsole = Nouveau<TNetXiIsoleEssai>(FSession, LParallele, true, LCrypte);
      EXPECT_EQ(VersUtf8(MessagesLecture(LIsole.get(), o)), VersUtf8(LAttendu)) << LNom;
      if (std::string(c.Nom) == "clean") {
        EXPECT_EQ(LAttendu, u"");
        EXPECT_EQ(LParallele->NbArticles(), int32_t(KEntrees));
        EXPECT_EQ(LIsole->Stockes.size(), 1u);
      }
      for (TXiArticlesNomsEssai* t : {LDifferee, LParallele}) {
        ASSERT_EQ(t->GetNumerosArticles(), LSerie->GetNumerosArticles()) << LNom;
        for (uint32_t n : LSerie->GetNumerosArticles()) {
          const TypeArticleEssai& a = t->Article(n);
          const TypeArticleEssai& b = LSerie->Article(n);
          ASSERT_TRUE(a.Ident == b.Ident && a.Nom == b.Nom && a.Valeur == b.Valeur)
              << LNom << ", article " << n;
        }
        EXPECT_EQ(t->DernierIdent(), LSerie->DernierIdent()) << LNom;
        EXPECT_EQ(t->IndexIdent()->ListeNumeros(), LSerie->IndexIdent()->ListeNumeros()) << LNom;
        EXPECT_EQ(t->IndexNom->ListeNumeros(), LSerie->IndexNom->ListeNumeros()) << LNom;
        for (uint32_t i = 0; i <= KEntrees + 1; i += 97)
          EXPECT_EQ(t->GetNumeroParIdent(i), LSerie->GetNumeroParIdent(i))
              << LNom << ", Ident " << i;
      }
      // The tables go on alike.
      TypeArticleEssai a{KEntrees + 5, u"Après", 1};
      TypeArticleEssai b = a;
      EXPECT_EQ(LParallele->DoCreer(&a), LSerie->DoCreer(&b)) << LNom;
      EXPECT_NO_THROW(LParallele->IndexNom->VerifierTri()) << LNom;
    }
}

// A child forked as a large read returns reads all the same and ends: no
// thread of the read is left for the child to lack.
class TNetXiForkeEssai : public TNetXiIsoleEssai {
 public:
  using TNetXiIsoleEssai::TNetXiIsoleEssai;
  void LireDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    TNetXiIsoleEssai::LireDonnee(AFormatter, AErreur);
    if (Enfant) *Enfant = ::fork();
  }
  pid_t* Enfant = nullptr;
};

TEST_F(NetXiTest, UnEnfantForkeALaFinDUneLectureLitAussi) {
  if (TS_TSAN)
    GTEST_SKIP() << "ThreadSanitizer starts no thread in a child forked from a threaded parent";
  constexpr uint32_t KEntrees = 60000;
  std::vector<uint8_t> o;
  Ajouter32(o, 3);
  Ajouter32(o, KEntrees);
  for (uint32_t i = 1; i <= KEntrees; ++i) {
    Ajouter32(o, 0x69547241);
    Ajouter32(o, i);
    AjouterTexte(o, "Un nom de plus de quinze lettres " + std::to_string(i));
    Ajouter32(o, 7);
  }
  auto Lire = [&](pid_t* AEnfant) {
    auto* t = CreerNonCompte<TXiArticlesNomsEssai>();
    FAutres.push_back(t);
    auto n = Nouveau<TNetXiForkeEssai>(FSession, t, true);
    n->Enfant = AEnfant;
    return MessagesLecture(n.get(), o).empty() && t->NbArticles() == int32_t(KEntrees);
  };
  pid_t p = -1;
  const bool LLu = Lire(&p);
  if (p == 0) {
    ::alarm(20);
    ::_exit(LLu && Lire(nullptr) ? 0 : 1);
  }
  ASSERT_GE(p, 0);
  EXPECT_TRUE(LLu);
  int LStatut = 0;
  ASSERT_EQ(::waitpid(p, &LStatut, 0), p);
  EXPECT_TRUE(WIFEXITED(LStatut) && WEXITSTATUS(LStatut) == 0) << LStatut;
}

// A large read (its indexes built on the pool's threads) leaves no more
// threads than the pool holds, and none once the pool is stopped.
TEST_F(NetXiTest, AucunFilNeSurvitALaLectureNiAuPool) {
  constexpr uint32_t KEntrees = 60000;
  std::vector<uint8_t> o;
  Ajouter32(o, KEntrees);
  Ajouter32(o, KEntrees);
  for (uint32_t i = 1; i <= KEntrees; ++i) {
    Ajouter32(o, 0x69547241);
    Ajouter32(o, KEntrees + 1 - i);
    AjouterTexte(o, "Nom " + std::to_string(i * 7919 % KEntrees));
    Ajouter32(o, int32_t(i));
  }
  ArreterFilsCalcul();
  const size_t LAvant = essai::NombreFilsProcessus();
  ASSERT_GT(LAvant, 0u);
  for (int r = 0; r < 2; ++r) {
    auto* t = CreerNonCompte<TXiArticlesNomsEssai>();
    FAutres.push_back(t);
    EXPECT_EQ(MessagesLecture(Nouveau<TNetXiEssai>(false, FSession, t).get(), o), u"");
    EXPECT_EQ(t->NbArticles(), int32_t(KEntrees));
    EXPECT_LE(essai::NombreFilsProcessus(), LAvant + NombreProcesseursUtilisables() - 1) << r;
  }
  ArreterFilsCalcul();
  EXPECT_EQ(essai::NombreFilsProcessus(), LAvant);
}

TEST_F(NetXiTest, TableChiffreeAllerRetourSansTexteEnClair) {
  NouveauNetXi(FTable, true);
  for (int i = 1; i <= 20; ++i) Ajouter(u"SecretTresVisible" + DepuisUtf8(std::to_string(i)), i);
  const auto LOctets = Ecrire(FNetXis[0].get());
  const std::string s(LOctets.begin(), LOctets.end());
  EXPECT_EQ(std::string::npos, s.find("SecretTresVisible"));
  EXPECT_EQ(0, std::memcmp(LOctets.data() + 8, "ArTi", 4));
  TXiArticlesEssai* t;
  EXPECT_EQ(u"", Lire(LOctets, t, true));
  ASSERT_EQ(20, t->NbArticles());
  EXPECT_EQ(u"SecretTresVisible7", t->Article(t->GetNumeroParIdent(7)).Nom);
}

// Each record of an encrypted table is its clear bytes (those of the plain
// table) encrypted alone: a record far longer than the one before it, short
// ones after a long one and accented texts take exactly their bytes.
TEST_F(NetXiTest, TableChiffreeEcritChaqueEnregistrementClairExactChiffre) {
  NouveauNetXi(FTable, true);
  const std::vector<std::string> LNoms = {
      "A", std::string(400, 'x'), "B", "Né", std::string(150, 'y') + "é", "", "Court"};
  for (size_t i = 0; i < LNoms.size(); ++i) Ajouter(DepuisUtf8(LNoms[i]), int32_t(i) * 11 - 3);
  TGUID LCle, LVecteur;
  CleChiffrementTables(LCle, LVecteur);
  TChiffreurAES128 LChiffreur(LCle, CRYPT_MODE_CBC);
  LChiffreur.SetVecteurInitialisation(LVecteur);
  std::vector<uint8_t> LAttendu;
  Ajouter32(LAttendu, uint32_t(LNoms.size()));
  Ajouter32(LAttendu, uint32_t(LNoms.size()));
  for (size_t i = 0; i < LNoms.size(); ++i) {
    std::vector<uint8_t> LClair;
    Ajouter32(LClair, uint32_t(i + 1));
    AjouterTexte(LClair, LNoms[i]);
    Ajouter32(LClair, uint32_t(int32_t(i) * 11 - 3));
    const std::vector<uint8_t> LChiffre = LChiffreur.Chiffrer(LClair);
    Ajouter32(LAttendu, 0x69547241);
    Ajouter32(LAttendu, uint32_t(LChiffre.size()));
    LAttendu.insert(LAttendu.end(), LChiffre.begin(), LChiffre.end());
  }
  EXPECT_EQ(LAttendu, Ecrire(FNetXis[0].get()));
}

TEST_F(NetXiTest, EnvoiPartielCompteSeulementCeQuiEstEcrit) {
  NouveauNetXi(FTable);
  for (int i = 1; i <= 5; ++i) Ajouter(u"N", i);
  auto* n = FNetXis[0].get();
  n->SetEnvoiPartiel(true);
  n->IdentsAEnvoyer() = {4, 2, 99};
  FTable->Supprimer(FTable->GetNumeroParIdent(2));
  const auto LOctets = Ecrire(n);
  n->SetEnvoiPartiel(false);
  EXPECT_EQ(1u, LOctets[4]);  // only Ident 4 remains
  TXiArticlesEssai* t;
  EXPECT_EQ(u"", Lire(LOctets, t));
  ASSERT_EQ(1, t->NbArticles());
  EXPECT_EQ(4u, t->Article(t->GetNumeroParIdent(4)).Ident);
}

// The temporary articles of a running computation (negative Idents, local
// articles among them) never reach the file, in a whole write or a partial
// send, and the count says so; no stored article is given such an Ident.
TEST_F(NetXiTest, AucunIdentTemporaireNAtteintLeFichier) {
  auto* n = NouveauNetXi(FTable);
  Ajouter(u"A", 1);
  Ajouter(u"B", 2);
  TypeArticleEssai LLocal{0, u"L", 4};
  const uint32_t LNumeroLocal = FTable->CreerArticleLocal(&LLocal);
  ASSERT_EQ(IdentTemporaire(1), FTable->GetIdent(LNumeroLocal));
  // Temporary articles created between the others.
  TypeArticleEssai LTemporaire{IdentTemporaire(2), u"T", 3};
  ASSERT_NE(0u, FTable->DoCreer(&LTemporaire));
  Ajouter(u"C", 6);
  TypeArticleEssai LAutreTemporaire{IdentTemporaire(3), u"U", 7};
  ASSERT_NE(0u, FTable->DoCreer(&LAutreTemporaire));
  const int32_t LNombre = FTable->NbArticles();

  TXiArticlesEssai* t;
  const auto LOctets = Ecrire(n);
  EXPECT_EQ(3u, LOctets[4]);
  EXPECT_EQ(u"", Lire(LOctets, t));
  ASSERT_EQ(3, t->NbArticles());
  for (uint32_t i = 1; i <= 3; ++i) EXPECT_NE(0u, t->GetNumeroParIdent(i)) << i;

  n->SetEnvoiPartiel(true);
  n->IdentsAEnvoyer() = {2, IdentTemporaire(1), IdentTemporaire(2)};
  const auto LPartiel = Ecrire(n);
  n->SetEnvoiPartiel(false);
  EXPECT_EQ(1u, LPartiel[4]);
  EXPECT_EQ(u"", Lire(LPartiel, t));
  EXPECT_EQ(1, t->NbArticles());

  // The next Ident would read as temporary: the creation is refused.
  FTable->SetDernierIdent(0x7FFFFFFFu);
  EXPECT_THROW(Ajouter(u"D", 5), EExceptionCreationImpossible);
  EXPECT_EQ(LNombre, FTable->NbArticles());
}

TEST_F(NetXiTest, DeleguePersistanceEtSessionDeTravail) {
  TGestionnaireInvocateursMultiples LGestionnaire;
  FSession = Nouveau<TSessionEssai>(&LGestionnaire, nullptr);
  int LNotifications = 0;
  struct TAbonne {
    int* n;
    void Changer(ISessionDeTravail*) { ++*n; }
  } LAbonne{&LNotifications};
  LGestionnaire.GetInvocateurMultipleType<TSessionDeTravailChangeEvent>()->Abonner(
      PtrMethode<&TAbonne::Changer>(&LAbonne));
  auto* n = NouveauNetXi(FTable);
  const uint32_t a = Ajouter(u"A", 1);
  EXPECT_TRUE(FSession->EstEnCours());
  TypeArticleEssai m{FTable->Article(a).Ident, u"B", 2};
  FTable->Modifier(a, m);
  FTable->Supprimer(a);
  EXPECT_EQ(1, LNotifications);
  ASSERT_EQ(3u, n->Modifications.size());
  EXPECT_EQ(2, n->Modifications[2].first);
  FSession->TerminerSession();
  FSession->TerminerSession();
  EXPECT_EQ(2, LNotifications);
}

TEST_F(NetXiTest, AppliquerModificationRecue) {
  auto* n = NouveauNetXi(FTable);
  TypeArticleEssai s{7, u"Recu", 3};
  IPtr<IErreur> e;
  n->AppliquerModification(&s, 0, e, 0);
  EXPECT_FALSE(e);
  EXPECT_EQ(7u, FTable->DernierIdent());
  s.Valeur = 4;
  n->AppliquerModification(&s, 1, e, 7);
  EXPECT_EQ(4, FTable->Article(FTable->GetNumeroParIdent(7)).Valeur);
  n->AppliquerModification(&s, 2, e, 7);
  EXPECT_EQ(0, FTable->NbArticles());
  n->AppliquerModification(&s, 1, e, 7);  // gone: nothing
  EXPECT_FALSE(e);
}

TEST_F(NetXiTest, CommandeAllerRetourParLeContexte) {
  auto* n = NouveauNetXi(FTable);
  auto LStrategie = Nouveau<TFSFichierCommandes>();
  IPtr<IContexteSerialisation> LContexte = Nouveau<TContexteSerialisation>();
  LContexte->SetObjet(u"ARTICLE", n);
  TMemoryStream f;
  auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  b->SetContexte(LContexte);
  auto c = Nouveau<TCommandeModification>(n, TypeActionsCommandeSerialisee{ACS_DiffusionClient});
  b->EcrireObjet(static_cast<IFSFichierCommandes*>(c.get()), LStrategie.get());
  const auto LUne = f.Octets();
  b->EcrireObjet(static_cast<IFSFichierCommandes*>(c.get()), LStrategie.get());
  EXPECT_EQ(LUne, std::vector<uint8_t>(f.Octets().begin() + LUne.size(), f.Octets().end()));
  f.Seek(0, soBeginning);
  IPtr<IInterface> LLu = b->LireInterface(LStrategie.get());
  auto* LCommande = dynamic_cast<TCommandeModification*>(LLu.get());
  ASSERT_NE(nullptr, LCommande);
  EXPECT_EQ(n, LCommande->GetCible());
  // A name that the context does not know cannot be read.
  LContexte->SetObjet(u"ARTICLE", nullptr);
  EXPECT_THROW(b->LireInterface(LStrategie.get()), Exception);
}

// A table whose defaults leave the record as it is, and a stored table that
// converts Nom only when stored non-empty and Valeur only when odd: what an
// article does not set must not come from the article read before it.
class TXiSansDefautsEssai : public TXiClientServeur<TypeArticleEssai> {
 public:
  TS_CLASSE(TXiSansDefautsEssai, TXiClientServeur<TypeArticleEssai>)
  void ValeursParDefaut(TypeArticleEssai&) override {}
};
class TNetXiPartielEssai : public TNetXiEssai {
 public:
  TS_CLASSE(TNetXiPartielEssai, TNetXiEssai)
  using TNetXiEssai::TNetXiEssai;
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>&, int32_t) override {
    const auto& s = *static_cast<const TypeArticleEssai*>(AStocke);
    auto& m = *static_cast<TypeArticleEssai*>(AMemoire);
    m.Ident = s.Ident;
    if (!s.Nom.empty()) m.Nom = s.Nom;
    if (s.Valeur % 2 != 0) m.Valeur = s.Valeur;
  }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>&, uint32_t,
                           int32_t) override {
    IPtr<IErreur> e;
    ConvertirEnMemoire(AMemoire, AStocke, e, 0);
  }
};

TEST_F(NetXiTest, ChaqueArticleEcritOuLuPartDUnEnregistrementVierge) {
  const struct {
    uint32_t Ident;
    const char* Nom;
    int32_t Valeur;
  } LArticles[] = {{1, "Plein", 3}, {2, "", 4}, {3, "", 5}};
  // The stored table, even values stored or left as a new record has them.
  auto Octets = [&](bool AValeursPaires) {
    std::vector<uint8_t> o;
    Ajouter32(o, 3);
    Ajouter32(o, 3);
    for (const auto& a : LArticles) {
      Ajouter32(o, CMarqueurArticle);
      Ajouter32(o, a.Ident);
      AjouterTexte(o, a.Nom);
      Ajouter32(o, uint32_t(AValeursPaires || a.Valeur % 2 != 0 ? a.Valeur : 0));
    }
    return o;
  };

  // Written: the second and third articles leave the stored Nom, and the
  // second the stored Valeur, as they are in a new record.
  auto w = Nouveau<TNetXiPartielEssai>(false, nullptr, FTable);
  for (const auto& a : LArticles) Ajouter(DepuisUtf8(a.Nom), a.Valeur);
  EXPECT_EQ(Ecrire(w.get()), Octets(false));
  w.reset();

  // Read: likewise for the memory record of each article.
  auto* t = CreerNonCompte<TXiSansDefautsEssai>();
  auto n = Nouveau<TNetXiPartielEssai>(false, nullptr, t);
  TMemoryStream f(Octets(true));
  n->Deserialiser(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), nullptr);
  ASSERT_EQ(3, t->NbArticles());
  const TypeArticleEssai& a2 = t->Article(t->GetNumeroParIdent(2));
  const TypeArticleEssai& a3 = t->Article(t->GetNumeroParIdent(3));
  EXPECT_EQ(u"Plein", t->Article(t->GetNumeroParIdent(1)).Nom);
  EXPECT_EQ(u"", a2.Nom);
  EXPECT_EQ(0, a2.Valeur);
  EXPECT_EQ(u"", a3.Nom);
  EXPECT_EQ(5, a3.Valeur);
  n.reset();
  t->Detruire();
}

// The estimate of a table's stored size is exact when its articles all have
// the shape of the first ones, in either encoding of strings.
TEST_F(NetXiTest, EstimationDeLaTailleStockee) {
  auto* n = NouveauNetXi(FTable);
  EXPECT_EQ(8, n->EstimerTailleStockee(ENC_UTF8));  // the header alone
  EXPECT_EQ(Ecrire(n).size(), 8u);
  for (int i = 10; i < 50; ++i) Ajouter(u"Élève ☃ 𝄞 " + DepuisUtf8(std::to_string(i)), i);
  for (const TypeEncodage LEncodage : {ENC_UTF8, ENC_UTF16LE}) {
    SCOPED_TRACE(int(LEncodage));
    TMemoryStream f;
    n->Serialiser(Nouveau<TBinaryFormatter>(LEncodage, false, &f).get(), nullptr);
    EXPECT_EQ(f.GetSize(), n->EstimerTailleStockee(LEncodage));
  }
}

// A stored record of every kind of field, a nested record among them.
enum TypeCouleurStockee : uint8_t { CS_Rouge, CS_Vert, CS_Bleu };
TS_DECRIRE_ENUM(TypeCouleurStockee, CS_Rouge, CS_Vert, CS_Bleu)
struct TypeAdresseStockee {
  int32_t Numero = 0;
  UString Rue;
};
TS_DECRIRE_RECORD(TypeAdresseStockee, (Numero, Rue))
struct TypeFicheStockee {
  uint32_t Ident = 0;
  int32_t Solde = 0;
  int64_t Grand = 0;
  double Taux = 0;
  UString Nom;
  TypeCouleurStockee Couleur = CS_Rouge;
  bool Actif = false;
  TypeAdresseStockee Adresse;
  int16_t Petit = 0;
};
TS_DECRIRE_RECORD(TypeFicheStockee,
                  (Ident, Solde, Grand, Taux, Nom, Couleur, Actif, Adresse, Petit))

class TNetXiFichesEssai : public TNetXi {
 public:
  TS_CLASSE(TNetXiFichesEssai, TNetXi)
  TNetXiFichesEssai() : TNetXi(nullptr, 0, nullptr, nullptr, u"FICHE", nullptr) {}
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& s) override {
    s = &DescriptionEnregistrement<TypeFicheStockee>();
  }
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>&, int32_t) override {
    *static_cast<TypeFicheStockee*>(AMemoire) = *static_cast<const TypeFicheStockee*>(AStocke);
  }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>&, uint32_t,
                           int32_t) override {
    *static_cast<TypeFicheStockee*>(AStocke) = *static_cast<const TypeFicheStockee*>(AMemoire);
  }
  void EnregistrerModification(int32_t, uint32_t) override {}
  // As a table's write does: AFormatter the formatter of the records.
  void EcrireArticleEnTable(IFormatter* AFormatter, const void* AMemoire) {
    const TFormateurDesEnregistrements LPortee(*this, AFormatter, 1);
    EcrireArticleVers(AFormatter, AMemoire);
  }
};

// The fields of a record one by one through the formatter's EcrireValeur,
// nested records entered: the form that every formatter gives a record. In
// the stored layout (binary formatters), an enumeration is its raw bytes.
void EcrireChampParChamp(IFormatter* AFormatter, const void* AAdresse, const TInfoType* AType,
                         bool AStocke) {
  if (AStocke && AType->Genre == tkEnumeration) {
    const auto v = static_cast<uint32_t>(AType->LireOrdinal(AAdresse));
    const uint8_t o[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    AFormatter->EcrireOctets(o, static_cast<int32_t>(AType->Taille32));
    return;
  }
  if (AType->Genre != tkRecord) {
    AFormatter->EcrireValeur(AAdresse, AType);
    return;
  }
  for (const auto& c : AType->Champs)
    EcrireChampParChamp(AFormatter, static_cast<const char*>(AAdresse) + c.OffsetCpp, c.Type,
                        AStocke);
}

TEST(NetXiPlanChampsTest, ChaqueFormateurEcritEtRelitLesChampsCommeSaFormeDeValeurs) {
  const TypeFicheStockee LFiche{0xFEDCBA98u, -5,   -(int64_t(1) << 40), 2.5,        u"Élève ☃ 𝄞",
                                CS_Bleu,     true, {12, u"Rue"},        int16_t(-3)};
  struct TCas {
    const char* Nom;
    std::function<IPtr<IFormatter>(TStream*)> Creer;
    bool Relu;
  };
  const TCas LCas[] = {
      {"binaire UTF-8",
       [](TStream* f) -> IPtr<IFormatter> { return Nouveau<TBinaryFormatter>(ENC_UTF8, false, f); },
       true},
      {"binaire UTF-16",
       [](TStream* f) -> IPtr<IFormatter> {
         return Nouveau<TBinaryFormatter>(ENC_UTF16LE, false, f);
       },
       true},
      {"binaire avec tailles",
       [](TStream* f) { return CreerFormateurBinaireAvecTaille(ENC_UTF8, f, false); }, true},
      {"texte",
       [](TStream* f) -> IPtr<IFormatter> {
         return Nouveau<TFormateurTexte>(ENC_UTF8, u"", u"", false, f);
       },
       false},
  };
  auto n = Nouveau<TNetXiFichesEssai>();
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TMemoryStream LAttendu;
    EcrireChampParChamp(c.Creer(&LAttendu).get(), &LFiche, InfoType<TypeFicheStockee>(), c.Relu);
    TMemoryStream LEcrit;
    n->EcrireArticleVers(c.Creer(&LEcrit).get(), &LFiche);
    ASSERT_EQ(LAttendu.Octets(), LEcrit.Octets());
    TMemoryStream LEnTable;
    n->EcrireArticleEnTable(c.Creer(&LEnTable).get(), &LFiche);
    EXPECT_EQ(LAttendu.Octets(), LEnTable.Octets());
    if (!c.Relu) continue;
    LEcrit.SetPosition(0);
    TypeFicheStockee LLu;
    LLu.Nom = u"ancien";
    n->LireArticleDepuis(c.Creer(&LEcrit).get(), &LLu);
    EXPECT_EQ(LLu.Ident, LFiche.Ident);
    EXPECT_EQ(LLu.Solde, LFiche.Solde);
    EXPECT_EQ(LLu.Grand, LFiche.Grand);
    EXPECT_EQ(LLu.Taux, LFiche.Taux);
    EXPECT_EQ(LLu.Nom, LFiche.Nom);
    EXPECT_EQ(LLu.Couleur, LFiche.Couleur);
    EXPECT_EQ(LLu.Actif, LFiche.Actif);
    EXPECT_EQ(LLu.Adresse.Numero, LFiche.Adresse.Numero);
    EXPECT_EQ(LLu.Adresse.Rue, LFiche.Adresse.Rue);
    EXPECT_EQ(LLu.Petit, LFiche.Petit);
    EXPECT_EQ(LEcrit.Restant(), 0);
    // Cut anywhere, the record fails to read rather than reading short.
    for (const int64_t LCoupe : {int64_t(3), LEcrit.GetSize() / 2, LEcrit.GetSize() - 1}) {
      TMemoryStream LCourt(
          std::vector<uint8_t>(LEcrit.Octets().begin(), LEcrit.Octets().begin() + LCoupe));
      EXPECT_THROW(n->LireArticleDepuis(c.Creer(&LCourt).get(), &LLu), Exception) << LCoupe;
    }
  }
}

// The stored base as its stored tables see it: a state set.
class TProprietaireEssai : public TObjetInterfacable, public virtual IInfosNetBase {
 public:
  TS_CLASSE(TProprietaireEssai, TObjetInterfacable)
  TS_INTERFACES(IInfosNetBase)
  explicit TProprietaireEssai(std::initializer_list<int> AEtats) : TObjetInterfacable(false) {
    for (int e : AEtats) Etats |= 1u << e;
  }
  uint8_t GetProduitSecondaire() override { return 0; }
  TypeVersion GetVersionFichier() override { return {}; }
  TypeVersion GetVersion() override { return {}; }
  TypeVersion GetVersionProgramme() override { return {}; }
  uint32_t GetEtats() override { return Etats; }
  uint32_t GetNumeroBase() override { return 0; }
  bool EstLectureFluxPartielle() override { return (Etats & (1u << 11)) && !(Etats & (1u << 12)); }
  bool GetDrapeauLibre() override { return false; }
  bool GetNouvelleBaseCommeExemple() override { return false; }
  void SetDrapeauLibre(bool) override {}
  void SetNouvelleBaseCommeExemple(bool) override {}
  uint32_t Etats = 0;
};

class TBaseNetEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseNetEssai, TBaseXi)
  using TBaseXi::TBaseXi;
  void CreerTables() override {
    Articles = CreerNonCompte<TXiArticlesEssai>();
    AjouterTable(Articles);
  }
  TXiArticlesEssai* Articles = nullptr;
};

class TGestionnaireNetEssai : public TObjetInterfacable,
                              public virtual IGestionnaireArticlesInitiaux {
 public:
  TS_CLASSE(TGestionnaireNetEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionnaireArticlesInitiaux)
  TGestionnaireNetEssai() : TObjetInterfacable(true) {}
  void PreparerArticlesInitiaux(bool ADepuisBase) override {
    Appels.push_back(ADepuisBase ? "preparer vrai" : "preparer");
  }
  void CreerArticlesInitiaux(bool) override { Appels.push_back("creer"); }
  void CompleterTableVide(int32_t n) override {
    Appels.push_back("completer " + std::to_string(n));
  }
  std::vector<std::string> Appels;
};

// Reports an error of its own name; counts its runs.
class TConvertisseurPostTableEssai : public TObjetInterfacable,
                                     public virtual IConvertisseurPostTable {
 public:
  TS_CLASSE(TConvertisseurPostTableEssai, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostTable)
  explicit TConvertisseurPostTableEssai(UString ANom)
      : TObjetInterfacable(true), FNom(std::move(ANom)) {}
  void Convertir(const TClasse&, IPtr<IErreur>& AErreur) override {
    ++Executions;
    AErreur = Nouveau<TErreur>(FNom);
  }
  int Executions = 0;

 private:
  UString FNom;
};

// A stored base with its in-memory base, and a stored table of its table
// read from a file of a given header.
class NetXiBaseTest : public ::testing::Test {
 protected:
  NetXiBaseTest()
      : Base(CreerNonCompte<TBaseNetEssai>(0)), Gestionnaire(Nouveau<TGestionnaireNetEssai>()) {
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiArticlesEssai::ClasseStatique(),
        IPtr<IGestionnaireArticlesInitiaux>(Gestionnaire.get()));
  }
  ~NetXiBaseTest() override {
    NetXi = nullptr;
    Proprietaire = nullptr;
    Base->Detruire();
  }
  void CreerNetXi(std::initializer_list<int> AEtats) {
    NetXi = nullptr;
    Proprietaire = Nouveau<TProprietaireEssai>(AEtats);
    NetXi = Nouveau<TNetXiEssai>(false, nullptr, Base->Articles, Proprietaire.get(), Base);
  }
  // Reads a table of no article; the messages of the error raised, if any.
  UString LireTableVide() {
    TMemoryStream f(std::vector<uint8_t>(8, 0));
    auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    UString r;
    try {
      NetXi->Deserialiser(b.get(), nullptr);
    } catch (EResultat& e) {
      for (auto& s : e.GetResultat()->GetTousLesResultats()) r += s->GetMessage() + u"|";
    }
    return r;
  }
  TBaseNetEssai* Base;
  IPtr<TGestionnaireNetEssai> Gestionnaire;
  IPtr<TProprietaireEssai> Proprietaire;
  IPtr<TNetXiEssai> NetXi;
};

TEST_F(NetXiBaseTest, ArticlesInitiauxCompletesSelonLesEtatsDuProprietaire) {
  const struct {
    std::initializer_list<int> Etats;
    std::vector<std::string> Appels;
  } LCas[] = {
      {{}, {"preparer", "creer", "completer 0"}},
      {{11}, {"preparer vrai", "creer"}},
      {{11, 12}, {"preparer", "creer", "completer 0"}},
      {{11, 21}, {"preparer", "creer", "completer 0"}},
      {{31}, {}},
      {{11, 31}, {}},
  };
  for (const auto& c : LCas) {
    CreerNetXi(c.Etats);
    Gestionnaire->Appels.clear();
    EXPECT_EQ(u"", LireTableVide());
    EXPECT_EQ(c.Appels, Gestionnaire->Appels) << "states " << Proprietaire->Etats;
    NetXi = nullptr;
    Proprietaire = nullptr;
  }
}

TEST_F(NetXiBaseTest, CopieDeTravailNeDevientPasDeleguePersistance) {
  CreerNetXi({9});
  EXPECT_EQ(nullptr, Base->Articles->GetPersistance());
  CreerNetXi({});
  EXPECT_EQ(static_cast<IPersistanceXi*>(NetXi.get()), Base->Articles->GetPersistance());
  UString LNom;
  NetXi->GetNomClasseTable(LNom);
  EXPECT_EQ(u"TXiArticlesEssai", LNom);
}

TEST_F(NetXiBaseTest, ConvertisseursPostTableDeLaLectureEnCours) {
  CreerNetXi({31});
  TDictionnaireConvertisseurs LConvertisseurs;
  auto LPourTable = Nouveau<TConvertisseurPostTableEssai>(u"converti");
  auto LAutre = Nouveau<TConvertisseurPostTableEssai>(u"autre");
  LConvertisseurs.AjouterConvertisseurPostTable(
      u"table", IPtr<IInterface>(static_cast<IConvertisseurPostTable*>(LPourTable.get())),
      {&TXiArticlesEssai::ClasseStatique()});
  LConvertisseurs.AjouterConvertisseurPostTable(
      u"autre", IPtr<IInterface>(static_cast<IConvertisseurPostTable*>(LAutre.get())),
      {&TNetXiEssai::ClasseStatique()});
  NetXi->SetConvertisseurs(&LConvertisseurs);
  EXPECT_EQ(u"Erreur convertisseurs PostTable ARTICLE|Erreurs|converti|", LireTableVide());
  EXPECT_EQ(1, LPourTable->Executions);
  EXPECT_EQ(0, LAutre->Executions);
  // The read over, the converters are detached.
  NetXi->SetConvertisseurs(nullptr);
  EXPECT_EQ(u"", LireTableVide());
  EXPECT_EQ(1, LPourTable->Executions);
}

TEST(CleChiffrementTablesTest, ReglageDuMagasinDeClesSinonValeursIntegrees) {
  char LModele[] = "/tmp/tessaron_cle_tables_XXXXXX";
  ASSERT_NE(nullptr, mkdtemp(LModele));
  const char* LAncien = getenv("TESSARON_HOME");
  const std::string LSauve = LAncien ? LAncien : "";
  setenv("TESSARON_HOME", LModele, 1);
  TGUID LCle, LVecteur;
  CleChiffrementTables(LCle, LVecteur);
  EXPECT_EQ(CCleTablesChiffreesDefaut, LCle);
  EXPECT_EQ(CVecteurTablesChiffreesDefaut, LVecteur);
  const TGUID LAutre = TGUID::Depuis("{00112233-4455-6677-8899-AABBCCDDEEFF}");
  {
    TRegistry r(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(r.OpenKey(CKeyReglagesBase, true));
    r.WriteString(u"CleTablesChiffrees", LAutre.VersTexte());
    r.WriteString(u"VecteurTablesChiffrees", u"pas un GUID");
  }
  CleChiffrementTables(LCle, LVecteur);
  EXPECT_EQ(LAutre, LCle);
  EXPECT_EQ(CVecteurTablesChiffreesDefaut, LVecteur);
  if (LAncien)
    setenv("TESSARON_HOME", LSauve.c_str(), 1);
  else
    unsetenv("TESSARON_HOME");
  std::filesystem::remove_all(LModele);
}

TEST(NetResultatTest, MessagesAvecEtSansDebug) {
  auto r = Nouveau<TResultatBaseCreationImpossible>();
  EXPECT_FALSE(r->EstAnnulation());
  OptionsLibrairies().debug = true;
  EXPECT_EQ(u"Cet article existe déjà", r->GetMessage());
  r->SetInfosIndex(u"THookEssai");
  EXPECT_TRUE(r->EstAnnulation());
  EXPECT_EQ(
      u"Cet article existe déjà: THookEssai (??"
      u"?)",
      r->GetMessage());
  OptionsLibrairies().debug = false;
  EXPECT_EQ(u"Cet article existe déjà", r->GetMessage());
  EXPECT_TRUE(r->EstErreur());

  TMemoryStream f;
  auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  b->EcrireObjet(static_cast<IResultat*>(r.get()), TFSTout::Instance());
  f.Seek(0, soBeginning);
  IPtr<IInterface> LLu = b->LireInterface(TFSTout::Instance());
  b.reset();
  auto* LCopie = dynamic_cast<TResultatBaseCreationImpossible*>(LLu.get());
  ASSERT_NE(nullptr, LCopie);
  EXPECT_EQ(u"THookEssai", LCopie->GetInfosIndex());

  const std::pair<IPtr<IResultat>, UString> LCas[] = {
      {Nouveau<TResultatBaseArticleInexistant>(), u"Article Inexistant"},
      {Nouveau<TResultatBaseModificationImpossible>(), u"Modification impossible"},
      {Nouveau<TResultatBaseSuppressionImpossible>(), u"Suppression impossible"},
      {Nouveau<TResultatBaseArticleParDefaut>(),
       u"Le traitement n'est pas autorisé sur un article par défaut"}};
  for (auto& [res, m] : LCas) {
    EXPECT_EQ(m, res->GetMessage());
    EXPECT_TRUE(res->EstErreur());
  }
}

TEST(NetSessionDeTravailTest, NeSOuvreJamais) {
  TGestionnaireInvocateursMultiples g;
  IPtr<ISessionDeTravail> s = Nouveau<TNetSessionDeTravail>(&g, nullptr);
  s->DebuterSession();
  EXPECT_FALSE(s->EstEnCours());
}

}  // namespace test_net_xi
}  // namespace tessaron
