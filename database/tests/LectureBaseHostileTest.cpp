// Reading and writing a base file that is not what a full write left: cut
// short, a section tag damaged, bytes after the last section, a huge sparse
// tail; a stored table made of "article not written" markers; a write that
// runs out of memory. A bad file fails the read with an error and stays as it
// was; a write that fails restores the base's states and reports the failure.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "database/NetBase.h"
#include "database/tests/FichierNetBaseNeutre.h"
#include "essais/ArticlesEssai.h"
#include "essais/ConteneurEssai.h"
#include "essais/DossierEssai.h"
#include "essais/NetBaseEssai.h"
#include "essais/SectionsEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvRegistry.h"

namespace tessaron {
namespace lecture_base_hostile {

using essai::TBaseNBXi;
using essai::TNetBaseNB;
using essai::TPersonnalisationNB;
using essai::TypeClasseNB;
using essai::TypeEleveNB;
using ::testing::HasSubstr;
using ::testing::Not;

using essai::MessagesResultat;

// The container of the tests' sections layout on one file, with data A and B.
struct TConteneurSections : essai::TConteneurEssai {
  explicit TConteneurSections(
      const UString& AChemin,
      IPtr<IListeNetFormatterClass> AListe = Nouveau<essai::TListeSectionsEssai>(),
      const UString& AExtension = u".ess")
      : TConteneurEssai(AChemin, std::move(AListe), AExtension) {
    Ajouter(u"A");
    Ajouter(u"B");
  }
};

// A stored base of the tests with its in-memory base; the stored base goes first.
struct TBase {
  TBase(IPtr<TPersonnalisationNB> APersonnalisation = nullptr) {
    Xi = CreerNonCompte<TBaseNBXi>();
    if (!APersonnalisation) APersonnalisation = Nouveau<TPersonnalisationNB>();
    Net = Nouveau<TNetBaseNB>(0u, Xi, 0u, IPtr<IPersonnalisationNetBase>(APersonnalisation),
                              &Notifications);
  }
  TBase(const TBase&) = delete;
  ~TBase() {
    Net = nullptr;
    Xi->Detruire();
  }
  // The names of the classes and of the pupils, in Ident order.
  std::vector<UString> Contenu() const {
    std::vector<UString> r;
    for (int32_t i = 1; i <= Xi->Classes->NbArticles(); ++i) {
      TypeClasseNB c;
      Xi->Classes->Lire(Xi->Classes->NumeroDeRang(i), c);
      r.push_back(c.Nom);
    }
    for (int32_t i = 1; i <= Xi->Eleves->NbArticles(); ++i) {
      TypeEleveNB e;
      Xi->Eleves->Lire(Xi->Eleves->NumeroDeRang(i), e);
      r.push_back(e.Nom);
    }
    return r;
  }

  TGestionnaireInvocateursMultiples Notifications;
  TBaseNBXi* Xi;
  IPtr<TNetBaseNB> Net;
};

// Raises std::bad_alloc from its write, while Echec is set.
class TFichierSansMemoire : public essai::TFichierNetBaseNeutre {
 public:
  TS_CLASSE(TFichierSansMemoire, essai::TFichierNetBaseNeutre)
  TFichierSansMemoire() : TFichierNetBaseNeutre(u"/nulle/part.nbe", nullptr) {}
  void Ecrire(IBinaryFormatter*, IProgression*, IPtr<IErreur>&) override {
    if (Echec) throw std::bad_alloc();
  }
  bool Echec = true;
};

void Ajouter32(std::string& o, uint32_t v) {
  for (int i = 0; i < 4; ++i) o.push_back(static_cast<char>(v >> (8 * i)));
}

class LectureBaseHostile : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    FBase = CheminU("ecole.nbe");
    FSections = CheminU("base.ess");
  }

  // The base of three articles (two classes, one pupil) written by a
  // creation to ecole.nbe; its bytes.
  std::string CreerBaseNB() {
    TBase b;
    IPtr<IErreur> e;
    b.Net->TerminerLecture(nullptr, true, e);
    TypeClasseNB c6{0, u"6A"}, c5{0, u"5A"};
    b.Xi->Classes->CreerArticle(c6);
    b.Xi->Classes->CreerArticle(c5);
    TypeEleveNB LEleve{0, u"Alice", c6.Ident};
    b.Xi->Eleves->CreerArticle(LEleve);
    b.Net->CreerBase(FBase, {}, e, {}, nullptr);
    EXPECT_TRUE(b.Net->EstChargee());
    return Lire("ecole.nbe");
  }
  // Reads ecole.nbe into b: the error raised, or empty on success.
  std::string LireNB(TBase& b) {
    IPtr<IErreur> e;
    try {
      b.Net->LireBaseDepuisFichiers(FBase, {}, e, nullptr, nullptr, {}, nullptr);
    } catch (const EResultat& x) {
      return "échec\n" + MessagesResultat(x.GetResultat());
    } catch (const Exception& x) {
      return "échec\n" + VersUtf8(x.Message());
    }
    return {};
  }

  // A base of the sections layout (parameters, A of three articles, B
  // empty) written to base.ess; its bytes.
  std::string CreerBaseSections() {
    TConteneurSections t(FSections);
    t.Conteneur->FParametre = u"réglages";
    t.Donnees[0]->FArticles = {{1, u"un"}, {2, u"deux"}, {3, u"trois"}};
    IPtr<IErreur> e;
    t.Conteneur->Creer(GOF_LectureEcritureExclusive, e);
    EXPECT_FALSE(e);
    t.Conteneur->Ecrire(nullptr, nullptr, e);
    EXPECT_FALSE(e) << MessagesResultat(e);
    return Lire("base.ess");
  }
  // Reads base.ess (base.old with the extension ".old") through a container
  // of AListe: the error raised, or empty.
  std::string LireSections(
      IPtr<IListeNetFormatterClass> AListe = Nouveau<essai::TListeSectionsEssai>(),
      const UString& AExtension = u".ess") {
    TConteneurSections t(FSections, std::move(AListe), AExtension);
    IPtr<IErreur> e;
    t.Conteneur->Ouvrir(GOF_LectureSeule, false, e);
    if (e) return "échec\n" + MessagesResultat(e);
    try {
      t.Conteneur->Lire(nullptr, nullptr, e);
    } catch (const EResultat& x) {
      return "échec\n" + MessagesResultat(x.GetResultat());
    }
    return {};
  }

  UString FBase, FSections;
};

// ---------------------------------------------------------------------------
// A file cut short or damaged.

TEST_F(LectureBaseHostile, ChaqueCoupureDUneBaseFaitEchouerSaLectureSansToucherAuFichier) {
  const std::string LEntier = CreerBaseNB();
  {
    TBase b;
    ASSERT_EQ(LireNB(b), "");
    EXPECT_EQ(b.Contenu(), (std::vector<UString>{u"6A", u"5A", u"Alice"}));
  }
  for (size_t n = 0; n < LEntier.size(); ++n) {
    SCOPED_TRACE(n);
    Ecrire("ecole.nbe", LEntier.substr(0, n));
    TBase b;
    EXPECT_THAT(LireNB(b), HasSubstr("échec"));
    EXPECT_FALSE(b.Net->EstChargee());
    EXPECT_EQ(Lire("ecole.nbe"), LEntier.substr(0, n));
  }
}

// A file of some megabytes is copied into memory by parts, on several
// threads: the base read is the one written, and a part whose read fails
// fails the read.
TEST_F(LectureBaseHostile, UneBaseDeQuelquesMegaOctetsSeLitParPartsQuiEchouentChacune) {
  std::vector<UString> LAttendu;
  {
    TBase b;
    IPtr<IErreur> e;
    b.Net->TerminerLecture(nullptr, true, e);
    TypeClasseNB c{0, u"6A"};
    b.Xi->Classes->CreerArticle(c);
    const UString LQueue(200, u'x');
    for (int i = 0; i < 15000; ++i) {
      TypeEleveNB LEleve{0, u"Élève " + DepuisUtf8(std::to_string(i)) + LQueue, c.Ident};
      b.Xi->Eleves->CreerArticle(LEleve);
    }
    b.Net->CreerBase(FBase, {}, e, {}, nullptr);
    ASSERT_TRUE(b.Net->EstChargee());
    LAttendu = b.Contenu();
  }
  const std::string LEntier = Lire("ecole.nbe");
  ASSERT_GT(LEntier.size(), size_t{3} << 20) << "the file must make several parts";
  essai::TSystemeFichiersEssai LSysteme;
  TSubstitutionSystemeFichiers LSubstitution(LSysteme);
  // The reads of the copy: those of a megabyte or more, one for each thread.
  std::vector<uint64_t> LParts;
  {
    TBase b;
    LSysteme.RemettreAZero();
    ASSERT_EQ(LireNB(b), "");
    EXPECT_EQ(b.Contenu(), LAttendu);
    uint64_t LLectures = 0;
    for (const std::string& a : LSysteme.Journal()) {
      if (a.starts_with("read(") || a.starts_with("pread(")) ++LLectures;
      const size_t v = a.rfind(", ");
      if (a.starts_with("pread(") && v != std::string::npos &&
          std::stoull(a.substr(v + 2)) >= (size_t{1} << 20))
        LParts.push_back(LLectures);
    }
  }
  ASSERT_FALSE(LParts.empty());
  for (const uint64_t LPart : {LParts.front(), LParts.back()}) {
    SCOPED_TRACE(LPart);
    TBase b;
    LSysteme.RemettreAZero();
    LSysteme.EchouerAppel(TOperationFichier::Lecture, LPart, EIO);
    EXPECT_THAT(LireNB(b), HasSubstr("Erreur de lecture du flux"));
    EXPECT_TRUE(LSysteme.AppelEchoue());
    EXPECT_FALSE(b.Net->EstChargee());
  }
  EXPECT_EQ(Lire("ecole.nbe"), LEntier);
}

TEST_F(LectureBaseHostile, ChaqueCoupureDUnConteneurFaitEchouerSaLecture) {
  const std::string LEntier = CreerBaseSections();
  ASSERT_EQ(LireSections(), "");
  for (size_t n = 0; n < LEntier.size(); ++n) {
    SCOPED_TRACE(n);
    Ecrire("base.ess", LEntier.substr(0, n));
    EXPECT_THAT(LireSections(), HasSubstr("échec"));
    EXPECT_EQ(Lire("base.ess"), LEntier.substr(0, n));
  }
}

TEST_F(LectureBaseHostile, UneEtiquetteAbimeeOuUnResteFontEchouerLaLecture) {
  const std::string LEntier = CreerBaseSections();
  // The tag of the second data section: its length, then "DATA".
  const size_t LEtiquette = LEntier.find("DATA", LEntier.find("DATA") + 1);
  ASSERT_NE(LEtiquette, std::string::npos);
  struct TCas {
    const char* Nom;
    std::string Contenu;
    const char* Message;
  };
  auto Change = [&](size_t APosition, const std::string& AOctets) {
    std::string s = LEntier;
    s.replace(APosition, AOctets.size(), AOctets);
    return s;
  };
  std::string LLongueurFausse;
  Ajouter32(LLongueurFausse, 0x7FFFFFF0);
  std::string LEtiquetteCmd;
  Ajouter32(LEtiquetteCmd, 3);
  LEtiquetteCmd += "CMD";
  const TCas LCas[] = {
      {"étiquette inconnue", Change(LEtiquette, "DATX"), "Etiquette de section inconnue"},
      {"longueur d'étiquette fausse", Change(LEtiquette - 4, LLongueurFausse),
       "Erreur lecture étiquette de section"},
      {"un octet de trop", LEntier + "\x01", "Erreur lecture étiquette de section"},
      {"les données prises pour des commandes",
       LEntier.substr(0, LEtiquette - 4) + LEtiquetteCmd + LEntier.substr(LEtiquette + 4),
       "Fichier incomplet : 2 données annoncées par l'entête, 1 lues"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Ecrire("base.ess", c.Contenu);
    const std::string LErreur = LireSections();
    EXPECT_THAT(LErreur, HasSubstr("échec"));
    EXPECT_THAT(LErreur, HasSubstr(c.Message));
    EXPECT_EQ(Lire("base.ess"), c.Contenu);
  }
}

TEST_F(LectureBaseHostile, DesOctetsApresLaDerniereSectionFontEchouerLaLecture) {
  // The current test layout, whose commands section follows the header.
  {
    TConteneurSections t(FSections, Nouveau<essai::TListeNetFormatterClassEssai>());
    IPtr<IErreur> e;
    t.Conteneur->Creer(GOF_LectureEcritureExclusive, e);
    t.Conteneur->Ecrire(nullptr, nullptr, e);
    ASSERT_FALSE(e) << MessagesResultat(e);
  }
  ASSERT_EQ(LireSections(Nouveau<essai::TListeNetFormatterClassEssai>()), "");
  struct TCas {
    const char* Nom;
    std::string Fichier;
    std::string Contenu;
    UString Extension;
    const char* Message;
  };
  const TCas LCas[] = {
      // The layout stops at the tag it cannot read.
      {"après l'entête", "base.ess", Lire("base.ess") + "reste", u".ess",
       "DebutCommandes : étiquette illisible"},
      // The older layout reads no section at all: the container finds the rest.
      {"fichier ancien", "base.old", "\x02reste", u".old",
       "Fichier incorrect : 6 octets inconnus après la dernière section"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Ecrire(c.Fichier, c.Contenu);
    const std::string LErreur =
        LireSections(Nouveau<essai::TListeNetFormatterClassEssai>(), c.Extension);
    EXPECT_THAT(LErreur, HasSubstr("échec"));
    EXPECT_THAT(LErreur, HasSubstr(c.Message));
    EXPECT_EQ(Lire(c.Fichier), c.Contenu);
  }
}

// ---------------------------------------------------------------------------
// A huge sparse tail.

TEST_F(LectureBaseHostile, UnFichierPlusGrosQueLaLimiteEchoueAvantDEtreCopie) {
  const std::string LEntier = CreerBaseNB();
  struct TCas {
    const char* Nom;
    int32_t ReglageMo;  // 0: no setting (the cases without come first)
    uint64_t Taille;
    bool Lisible;
  };
  const TCas LCas[] = {
      {"3 Go sous la limite par défaut", 0, uint64_t(3) << 30, false},
      {"1 Mo et un octet sous un réglage de 1 Mo", 1, (uint64_t(1) << 20) + 1, false},
      {"la base entière sous un réglage de 1 Mo", 1, LEntier.size(), true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    if (c.ReglageMo) {
      TRegistry r(HKEY_LOCAL_MACHINE);
      ASSERT_TRUE(r.OpenKey(CKeyReglagesBase, true));
      r.WriteInteger(CReglageTailleMaxFichierBaseMo, c.ReglageMo);
    }
    Ecrire("ecole.nbe", LEntier);
    std::filesystem::resize_file(Chemin("ecole.nbe"), c.Taille);  // sparse
    TBase b;
    const std::string LErreur = LireNB(b);
    if (c.Lisible) {
      EXPECT_EQ(LErreur, "");
      continue;
    }
    EXPECT_THAT(LErreur,
                HasSubstr("est trop gros pour être lu : " + std::to_string(c.Taille) + " octets"));
    EXPECT_EQ(std::filesystem::file_size(Chemin("ecole.nbe")), c.Taille);
    std::ifstream LFichier(Chemin("ecole.nbe"), std::ios::binary);
    std::string LDebut(LEntier.size(), '\0');
    LFichier.read(LDebut.data(), static_cast<std::streamsize>(LDebut.size()));
    EXPECT_EQ(LDebut, LEntier);
  }
}

TEST_F(LectureBaseHostile, UneEcritureCompleteApresUneQueueCreuseRemplaceLeFichier) {
  const std::string LEntier = CreerBaseNB();
  std::vector<UString> LContenu;
  {
    TBase b;
    ASSERT_EQ(LireNB(b), "");
    LContenu = b.Contenu();
    // The file grows by two terabytes that are never written on disk.
    std::filesystem::resize_file(Chemin("ecole.nbe"), uint64_t(2) << 40);
    IPtr<IErreur> e;
    b.Net->EnregistrerBase({}, e, 0, nullptr);
    EXPECT_FALSE(e) << MessagesResultat(e);
    EXPECT_FALSE(b.Net->AEtat(EtatsNetBase::Ecriture));
    EXPECT_EQ(std::filesystem::file_size(Chemin("ecole.nbe")), LEntier.size());
  }
  TBase r;
  EXPECT_EQ(LireNB(r), "");
  EXPECT_EQ(r.Contenu(), LContenu);
}

TEST_F(LectureBaseHostile, UneEcritureSansMemoireRestaureLesEtatsEtRapporteLEchec) {
  auto f = Nouveau<TFichierSansMemoire>();
  auto p = Nouveau<TPersonnalisationNB>();
  p->Conteneur = IPtr<IFichierNetBase>(f);
  TBase b(p);
  IPtr<IErreur> e;
  try {
    b.Net->EnregistrerBase({}, e, 0, nullptr);
    ADD_FAILURE() << "written";
  } catch (const EExceptionEcritureFichier& x) {
    EXPECT_THAT(MessagesResultat(x.GetResultat()),
                HasSubstr("Erreur écriture base\nMémoire insuffisante"));
  } catch (const std::bad_alloc&) {
    ADD_FAILURE() << "std::bad_alloc escaped the write";
  }
  EXPECT_FALSE(b.Net->AEtat(EtatsNetBase::Ecriture));
  EXPECT_FALSE(b.Net->AEtat(EtatsNetBase::EcritureComplete));
  f->Echec = false;
  EXPECT_NO_THROW(b.Net->EnregistrerBase({}, e, 0, nullptr));
}

// ---------------------------------------------------------------------------
// Articles not written.

// One article of the test table as stored: marker, Ident, name "x", value 7.
void AjouterArticle(std::string& o, uint32_t AIdent) {
  o += "ArTi";
  Ajouter32(o, AIdent);
  Ajouter32(o, 1);
  o += "x";
  Ajouter32(o, 7);
}

TEST(LectureArticlesNonEcrits, SontRapportesUneFoisParTableAvecLeurNombre) {
  // Entries: 'n' an article not written, 'a' an article.
  struct TCas {
    std::string Entrees;
    const char* Message;
  };
  const TCas LCas[] = {
      {"ana", "ARTICLE - Article non écrit"},
      {"anana", "ARTICLE - 2 articles non écrits (entrées 2, 4)"},
      {std::string(200000, 'n'),
       "ARTICLE - 200000 articles non écrits (entrées 1, 2, 3, 4, 5, 6, 7, 8, 9, 10...)"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Message);
    std::string o;
    Ajouter32(o, static_cast<uint32_t>(c.Entrees.size()));
    Ajouter32(o, static_cast<uint32_t>(c.Entrees.size()));
    uint32_t LIdent = 0;
    for (char x : c.Entrees) {
      ++LIdent;
      if (x == 'n') {
        o += "AnEc";
        continue;
      }
      AjouterArticle(o, LIdent);
    }
    auto* t = CreerNonCompte<essai::TXiArticlesEssai>();
    {
      auto n = Nouveau<essai::TNetXiArticlesEssai>(t);
      TMemoryStream f(std::vector<uint8_t>(o.begin(), o.end()));
      auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
      try {
        n->Deserialiser(b.get(), nullptr);
        ADD_FAILURE() << "no error";
      } catch (const EExceptionDeserializationNetDonnee& x) {
        const auto LTous = x.GetResultat()->GetTousLesResultats();
        EXPECT_LE(LTous.size(), 3u);
        EXPECT_THAT(MessagesResultat(x.GetResultat()), HasSubstr(std::string(c.Message) + "\n"));
      }
      EXPECT_EQ(t->NbArticles(),
                static_cast<int32_t>(std::count(c.Entrees.begin(), c.Entrees.end(), 'a')));
    }
    t->Detruire();
  }
}

// A count far above what the stream holds sizes the table by the data: the
// articles there are read and the hash index reserves for them, not for the
// count.
TEST(LectureArticlesNonEcrits, UnNombreAnnonceSansLesDonneesNeReservePasPourLui) {
  std::string o;
  Ajouter32(o, 3);
  Ajouter32(o, 0x7FFFFFFF);
  for (uint32_t LIdent = 1; LIdent <= 3; ++LIdent) AjouterArticle(o, LIdent);
  auto* t = CreerNonCompte<essai::TXiArticlesEssai>();
  {
    auto n = Nouveau<essai::TNetXiArticlesEssai>(t);
    TMemoryStream f(std::vector<uint8_t>(o.begin(), o.end()));
    auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    EXPECT_ANY_THROW(n->Deserialiser(b.get(), nullptr));
    EXPECT_EQ(t->NbArticles(), 3);
    ASSERT_NE(t->IndexHache(), nullptr);
    EXPECT_LE(t->IndexHache()->OctetsAlloues(), 1024u);
  }
  t->Detruire();
}

}  // namespace lecture_base_hostile
}  // namespace tessaron
