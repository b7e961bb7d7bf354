// The built server program on large start-up bases written beforehand by the
// project's own writer (ecrire_ecole_sco): it opens the base, journals its
// opening, names it in its presence answer and lets a user log in; the
// realistic school it writes reads back equal and is served. A base
// written in the tests' own layout of base files (the benchmarks' former
// file) is not a school base file: the server refuses it and says why.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "bench/CopiesFichier.h"
#include "bench/EcoleGenereeSco.h"
#include "bench/EcritureBaseEcole.h"
#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/ComparaisonBasesEssai.h"
#include "integration/tests/EcrivainEcoleEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/files/tests/NetBaseScoEssai.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_ContraintesProfesseur.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {
namespace grande_base {

namespace fs = std::filesystem;

class GrandeBase : public ::testing::Test {
 protected:
  // The start-up base of the instance (the one a first start would create).
  fs::path Base() const { return Serveur.Instance / "Bases/Tessaron.kiv"; }
  // "Administration" or "Evenements", one line an event.
  std::string Journal(std::string_view ANom) const {
    return ANom == "Administration"
               ? essai::TServeurLanceEssai::JournalAdmin(Serveur.Instance)
               : essai::TServeurLanceEssai::JournalEvenements(Serveur.Instance);
  }

  // A client logs in and runs the connection test.
  void SeConnecter() { essai::TClientConnecte LClient(Serveur); }

  // Starts the program without waiting for it to serve; the fixture stops
  // it.
  bool Lancer() { return Serveur.Lancer(); }
  // The journal's text once it holds ATexte (a minute at most, or until the
  // program ends).
  std::string Attendre(std::string_view AJournal, const std::string& ATexte) {
    std::string r;
    for (int i = 0; i < 1200; ++i) {
      r = Journal(AJournal);
      if (r.find(ATexte) != std::string::npos) break;
      if (::waitpid(Serveur.Pid, nullptr, WNOHANG) == Serveur.Pid) {
        Serveur.Pid = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return r;
  }

  essai::TServeurLanceEssai Serveur{essai::ProgrammeServeur()};
};

TEST_F(GrandeBase, ServitUneBaseDeDeuxCentMilleArticlesEcriteParLeGenerateur) {
  fs::create_directories(Base().parent_path());
  const fs::path LSortie = Serveur.Racine / "ecriture.txt";
  ASSERT_EQ(essai::EcrireEcole({Base().string(), "--civilites", "200000"}, LSortie), 0)
      << Serveur.Lire(LSortie);
  const uintmax_t LTaille = fs::file_size(Base());
  EXPECT_GT(LTaille, 5u << 20);
  // A second write to the same file is refused, the file kept.
  EXPECT_EQ(essai::EcrireEcole({Base().string(), "--civilites", "3"}, LSortie), 2);
  EXPECT_NE(Serveur.Lire(LSortie).find("existe déjà"), std::string::npos) << Serveur.Lire(LSortie);
  EXPECT_EQ(fs::file_size(Base()), LTaille);

  ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie() << Journal("Administration")
                                  << Journal("Evenements");
  const std::string LJournal = Journal("Administration");
  EXPECT_NE(LJournal.find("\tHIST\t0\tOuverture de la base " + Base().string()), std::string::npos)
      << LJournal;
  EXPECT_EQ(LJournal.find("Création de la base"), std::string::npos) << LJournal;
  TEnvoiHostServeur h;
  ASSERT_TRUE(essai::TServeurLanceEssai::HostDePresence(Serveur.DemanderPresence(), h));
  EXPECT_EQ(h.FNomFichier, u"Tessaron.kiv");
  SeConnecter();
  EXPECT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
}

// The realistic school (2,400 pupils, 150 teachers, 2,000 courses with
// their relations, a year of absences, substitutes and cancellations)
// written by the project's code is read back with no message, every
// article equal.
TEST_F(GrandeBase, LEcoleRealisteEstRelueAIdentique) {
  const std::string f = (Serveur.Racine / "ecole.kiv").string();
  // The writer lets go of the school's base before the school goes.
  std::unique_ptr<banc::TEcoleGenereeSco> LEcole;
  auto LEcriture = std::make_unique<banc::TEcritureBaseEcole>();
  LEcole = std::make_unique<banc::TEcoleGenereeSco>(banc::KEcoleRealiste,
                                                    [&](TBaseXiSco* b) { LEcriture->Lier(b); });
  const IPtr<IErreur> e = LEcriture->Creer(f);
  ASSERT_FALSE(e) << banc::TexteErreur(e);
  LEcriture.reset();

  TBaseScoEssai LRelue;
  banc::TEcritureBaseEcole LLecture;
  LLecture.Lier(&*LRelue);
  IPtr<IErreur> l;
  ASSERT_NO_THROW(l = LLecture.Lire(f));
  ASSERT_FALSE(l) << banc::TexteErreur(l);
  essai::TComparaisonBases LComparaison;
  LComparaison.Comparer(*LEcole->Base, *LRelue);
  EXPECT_GT(LComparaison.ArticlesCompares, 20000);
  std::string LTexte;
  for (const std::string& d : LComparaison.Differences) LTexte += d + "\n";
  EXPECT_EQ(LComparaison.Total, 0u) << LTexte;

  // Written again from what was read, at the same version, the file holds
  // the same bytes but for the write's date in its identity (its text and
  // its value, within the first 2 KiB).
  const std::string LAvant = banc::LireFichierEntier(f);
  ASSERT_GT(LAvant.size(), 1u << 20);
  const banc::TApplicationEcole LApplication;
  IPtr<IErreur> w;
  ASSERT_NO_THROW(LLecture.Net->Ecrire(nullptr, nullptr, w));
  ASSERT_FALSE(w && w->EstErreur()) << banc::TexteErreur(w);
  const std::string LApres = banc::LireFichierEntier(f);
  ASSERT_EQ(LApres.size(), LAvant.size());
  constexpr size_t KEntete = 2048;
  const size_t LDate = LAvant.find("<DATEECRITURE>");
  ASSERT_LT(LDate, KEntete);
  EXPECT_EQ(LAvant.compare(0, LDate, LApres, 0, LDate), 0);
  const auto LEcart =
      std::mismatch(LAvant.begin() + KEntete, LAvant.end(), LApres.begin() + KEntete).first;
  EXPECT_TRUE(LEcart == LAvant.end()) << "premier octet différent : " << (LEcart - LAvant.begin());

  // The pupils read back refer to a row of every list: some references on
  // every pupil, the optional ones on some.
  struct TReference {
    const char* Nom;
    uint32_t (*Numero)(const TypeEleve&);
    bool Toujours;
  };
  const TReference LReferences[] = {
      {"Civilite", [](const TypeEleve& e) { return e.NumeroCivilite; }, true},
      {"Coordonnees", [](const TypeEleve& e) { return e.NumeroCoordonnees; }, true},
      {"VilleNaissance", [](const TypeEleve& e) { return e.InfoNaissance.NumeroVilleNaissance; },
       true},
      {"PaysNat", [](const TypeEleve& e) { return e.InfoNaissance.NumeroPaysNat; }, true},
      {"PaysNaissance", [](const TypeEleve& e) { return e.InfoNaissance.NumeroPaysNaissance; },
       true},
      {"Authentifiant", [](const TypeEleve& e) { return e.NumeroAuthentifiant; }, true},
      {"AuthentifiantENT", [](const TypeEleve& e) { return e.NumeroAuthentifiantENT; }, true},
      {"MEF", [](const TypeEleve& e) { return e.ScolariteActive.NumeroMEF; }, true},
      {"RegimeEleve", [](const TypeEleve& e) { return e.ScolariteActive.NumeroRegimeEleve; }, true},
      {"RegimeSortie", [](const TypeEleve& e) { return e.ScolariteActive.NumeroRegimeSortie; },
       true},
      {"StatutEleve", [](const TypeEleve& e) { return e.ScolariteActive.NumeroStatutEleve; }, true},
      {"MEFPrecedente", [](const TypeEleve& e) { return e.ScolaritePrecedente.NumeroMEF; }, true},
      {"StatutPrecedent",
       [](const TypeEleve& e) { return e.ScolaritePrecedente.NumeroStatutEleve; }, true},
      {"EtablissementPrecedent",
       [](const TypeEleve& e) { return e.ScolaritePrecedente.NumeroEtablissement; }, true},
      {"DernierEtablissement", [](const TypeEleve& e) { return e.NumeroDernierEtablissement; },
       true},
      {"Provenance", [](const TypeEleve& e) { return e.NumeroProvenance; }, true},
      {"CompagnieAssurance", [](const TypeEleve& e) { return e.NumeroCompagnieAssurance; }, true},
      {"Mutuelle", [](const TypeEleve& e) { return e.NumeroMutuelle; }, true},
      {"Filiere", [](const TypeEleve& e) { return e.NumeroFiliere; }, true},
      {"DossierMedical", [](const TypeEleve& e) { return e.NumeroDossierMedical; }, false},
      {"MotifDeSortie", [](const TypeEleve& e) { return e.NumeroMotifDeSortie; }, false},
      {"ExamenScolaire", [](const TypeEleve& e) { return e.NumeroExamenScolaire; }, false},
      {"RaisonNonCotisationMutuelle",
       [](const TypeEleve& e) { return e.NumeroRaisonNonCotisationMutuelle; }, false},
      {"AuthentifiantCAS", [](const TypeEleve& e) { return e.NumeroAuthentifiantCAS; }, false},
      {"AuthentifiantIManuel", [](const TypeEleve& e) { return e.NumeroAuthentifiantIManuel; },
       false},
      {"AuthentifiantImportENT", [](const TypeEleve& e) { return e.NumeroAuthentifiantImportENT; },
       false},
  };
  TXiEleve& LEleves = *LRelue->XiEleve();
  ASSERT_EQ(LEleves.NbArticles(), int32_t(banc::KEcoleRealiste.Eleves));
  for (const TReference& r : LReferences) {
    int32_t LAvec = 0;
    for (uint32_t n : LEleves.GetNumerosArticles()) LAvec += r.Numero(LEleves.Article(n)) != 0;
    if (r.Toujours)
      EXPECT_EQ(LAvec, LEleves.NbArticles()) << r.Nom;
    else
      EXPECT_GT(LAvec, 0) << r.Nom;
  }
  // Each pupil's address is in a town of a department.
  for (uint32_t n : LEleves.GetNumerosArticles())
    ASSERT_NE(LRelue->XiCoordonnees()->GetNumeroDepartement(LEleves.Article(n).NumeroCoordonnees),
              0u)
        << n;
}

// A son keeps its father through the file: the base file stores the link as
// a course relation, which the generator writes for each son; a son read
// back without one has no father and every count of its place fails.
TEST_F(GrandeBase, LesFilsDeLEcoleGenereeGardentLeurPereALaRelecture) {
  const std::string f = (Serveur.Racine / "petite.kiv").string();
  const banc::TTailleEcole LPetite{200, 20, 8, 4, 6, 12, 10, 1000, 2026, 150, 60, 200};
  std::unique_ptr<banc::TEcoleGenereeSco> LEcole;
  auto LEcriture = std::make_unique<banc::TEcritureBaseEcole>();
  LEcole =
      std::make_unique<banc::TEcoleGenereeSco>(LPetite, [&](TBaseXiSco* b) { LEcriture->Lier(b); });
  const IPtr<IErreur> e = LEcriture->Creer(f);
  ASSERT_FALSE(e) << banc::TexteErreur(e);
  LEcriture.reset();

  TBaseScoEssai LRelue;
  banc::TEcritureBaseEcole LLecture;
  LLecture.Lier(&*LRelue);
  IPtr<IErreur> l;
  ASSERT_NO_THROW(l = LLecture.Lire(f));
  ASSERT_FALSE(l) << banc::TexteErreur(l);
  TXiCours& a = *LEcole->Base->XiCours();
  TXiCours& b = *LRelue->XiCours();
  int32_t LFils = 0;
  for (uint32_t n : a.GetNumerosArticles()) {
    const TypeCours& c = a.Article(n);
    if (c.Parente != TypeParenteCours::CoursFils) continue;
    ++LFils;
    const uint32_t m = b.GetNumeroParIdent(a.GetIdent(n));
    ASSERT_NE(m, 0u) << n;
    const TypeCours& r = b.Article(m);
    ASSERT_TRUE(b.ArticleExiste(r.NumeroCoursPere)) << "fils " << n;
    EXPECT_EQ(b.GetIdent(r.NumeroCoursPere), a.GetIdent(c.NumeroCoursPere)) << "fils " << n;
    EXPECT_NO_THROW(b.PlaceReelle(r)) << "fils " << n;
  }
  EXPECT_GT(LFils, 0);
}

// The generated school's complex courses as a real base has them: a normal
// father within a day, each son inside its father's places and weeks, and
// the father holding exactly the resources of its sons (the grid conversion
// deletes a father holding one that no son holds; the course services take
// a teacher off a father and its sons together).
TEST(EcoleGeneree, LesCoursComplexesSontCeuxDUneBaseReelle) {
  const banc::TTailleEcole LPetite{200, 20, 8, 4, 6, 12, 10, 1000, 2026, 150, 60, 200};
  banc::TEcoleGenereeSco LEcole(LPetite);
  TXiCours& k = *LEcole.Base->XiCours();
  TXiRelationCoursRessource& t = *LEcole.Base->XiRelationCoursRessource();
  const uint32_t J = banc::TEcoleGenereeSco::KPlacesParJour;
  const auto LRessources = [&](uint32_t c) {
    std::set<std::pair<TypeGenreRessource, uint32_t>> r;
    for (uint32_t x : t.ListerRelationsDuCours(c))
      r.emplace(t.Article(x).GenreRessource, t.Article(x).NumeroRessource);
    return r;
  };
  int32_t LPeres = 0;
  for (uint32_t p : k.GetNumerosArticles()) {
    const TypeCours& c = k.Article(p);
    if (c.Parente != TypeParenteCours::CoursPere) continue;
    ++LPeres;
    EXPECT_EQ(c.StatutCours, TypeStatutCours::EnseignementNormal) << p;
    EXPECT_LE(c.Place % J + c.Duree, J) << p;
    const std::vector<uint32_t> LFils = k.ListerCoursFils(p);
    ASSERT_FALSE(LFils.empty()) << p;
    std::set<std::pair<TypeGenreRessource, uint32_t>> LDesFils;
    for (uint32_t f : LFils) {
      const TypeCours& x = k.Article(f);
      EXPECT_LE(x.Place + x.Duree, c.Duree) << f;
      EXPECT_TRUE(x.DomaineCours <= c.DomaineCours) << f;
      EXPECT_LT(k.PlaceReelle(x), LEcole.Base->ParametresGrille()->GetPlacesParSemaine()) << f;
      const auto r = LRessources(f);
      EXPECT_FALSE(r.empty()) << f;
      LDesFils.insert(r.begin(), r.end());
    }
    EXPECT_EQ(LRessources(p), LDesFils) << p;
  }
  EXPECT_GT(LPeres, 0);
}

// Each teacher of the generated school has constraints of its own, as the
// teacher service makes them (a teacher's deletion deletes his).
TEST(EcoleGeneree, ChaqueProfesseurASesContraintes) {
  const banc::TTailleEcole LPetite{200, 20, 8, 4, 6, 12, 10, 1000, 2026, 150, 60, 200};
  banc::TEcoleGenereeSco LEcole(LPetite);
  TXiProfesseur& t = *LEcole.Base->XiProfesseur();
  std::set<uint32_t> LContraintes;
  for (uint32_t p : t.GetNumerosArticles()) {
    const uint32_t c = t.Article(p).NumeroContraintes;
    EXPECT_TRUE(LEcole.Base->XiContraintesProfesseur()->ArticleExiste(c)) << p;
    EXPECT_TRUE(LContraintes.insert(c).second) << p;
  }
  EXPECT_EQ(LContraintes.size(), size_t(LPetite.Professeurs));
}

// The generated school holds the predefined rows that the course table's
// defaults name, as a real base does.
TEST(EcoleGeneree, LesDefautsDUnCoursExistent) {
  const banc::TTailleEcole LPetite{200, 20, 8, 4, 6, 12, 10, 1000, 2026, 150, 60, 200};
  banc::TEcoleGenereeSco LEcole(LPetite);
  TypeCours c;
  LEcole.Base->XiCours()->ValeursParDefaut(c);
  EXPECT_TRUE(LEcole.Base->XiAlternance()->ArticleExiste(c.NumeroAlternance));
  EXPECT_TRUE(LEcole.Base->XiModalite()->ArticleExiste(c.NumeroModalite));
  EXPECT_TRUE(LEcole.Base->XiPonderation()->ArticleExiste(c.NumeroPonderation));
}

// The differences of two bases, in the tables named (none: all), in lines.
std::string Differences(const TBaseXiSco& A, const TBaseXiSco& B,
                        const std::vector<std::string>& ATables = {}) {
  essai::TComparaisonBases c(100000);
  c.Comparer(A, B);
  std::string r;
  for (const std::string& d : c.Differences)
    for (const std::string& t : ATables.empty() ? std::vector<std::string>{""} : ATables)
      if (d.rfind(t.empty() ? t : t + " ", 0) == 0) {
        r += d + "\n";
        break;
      }
  return r;
}

// The real program opens the realistic school that the writer wrote and
// serves it: its first opening completes the base with the initial rows the
// writer could not make, and keeps the pupils with all they refer to; after
// a restart the base is read back equal.
TEST_F(GrandeBase, ServitLEcoleRealisteEcriteParLeGenerateur) {
  fs::create_directories(Base().parent_path());
  const fs::path LSortie = Serveur.Racine / "ecriture.txt";
  ASSERT_EQ(essai::EcrireEcole({Base().string(), "--taille", "realiste"}, LSortie), 0)
      << Serveur.Lire(LSortie);
  // The path, the records and the size on the last line.
  const std::string LTexte = Serveur.Lire(LSortie);
  EXPECT_NE(LTexte.find(Base().string() + " : "), std::string::npos) << LTexte;
  EXPECT_EQ(LTexte.find("impossible"), std::string::npos) << LTexte;
  // The file as it stands; the reader lets go of it before the server
  // opens it.
  auto Lire = [&](TBaseScoEssai& ABase) {
    banc::TEcritureBaseEcole LLecture;
    LLecture.Lier(&*ABase);
    const IPtr<IErreur> e = LLecture.Lire(Base().string());
    return e ? banc::TexteErreur(e) : std::string();
  };
  TBaseScoEssai LEcrite;
  ASSERT_EQ(Lire(LEcrite), "");

  ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie() << Journal("Administration")
                                  << Journal("Evenements");
  const std::string LJournal = Journal("Administration");
  EXPECT_NE(LJournal.find("\tHIST\t0\tOuverture de la base " + Base().string()), std::string::npos)
      << LJournal;
  EXPECT_EQ(LJournal.find("Échec"), std::string::npos) << LJournal;
  SeConnecter();
  ASSERT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
  TBaseScoEssai LServie;
  ASSERT_EQ(Lire(LServie), "");
  EXPECT_EQ(
      Differences(*LEcrite, *LServie,
                  {"TXiEleve", "TXiCoordonnees", "TXiCivilite", "TXiVille", "TXiPays",
                   "TXiDepartement", "TXiMotifDeSortie", "TXiRegimeEleve", "TXiStatutEleve",
                   "TXiDossierMedical", "TXiRelationBourseEleve", "TXiRelationRessourceEleve"}),
      "");
  // The logins kept, and those of the reserved teachers and of the
  // predefined staff the first opening made.
  int32_t LLoginsReserves = 0;
  for (uint32_t n : LServie->XiPersonnel()->GetNumerosArticles()) {
    if (LEcrite->XiPersonnel()->GetNumeroParIdent(LServie->XiPersonnel()->GetIdent(n)) != 0)
      continue;
    const TypePersonnel& p = LServie->XiPersonnel()->Article(n);
    for (uint32_t l : {p.NumeroAuthentifiant, p.NumeroAuthentifiantENT, p.NumeroAuthentifiantCAS,
                       p.NumeroAuthentifiantImportENT})
      LLoginsReserves += l != 0;
  }
  for (const auto& [LVide, LServi] :
       {std::pair{LEcrite->XiProfesseur()->NumeroProfesseurVide(),
                  LServie->XiProfesseur()->NumeroProfesseurVide()},
        std::pair{LEcrite->XiProfesseur()->NumeroProfesseurNonDesigne(),
                  LServie->XiProfesseur()->NumeroProfesseurNonDesigne()}}) {
    if (LVide != 0 || LServi == 0) continue;
    const TypeProfesseur& t = LServie->XiProfesseur()->Article(LServi);
    for (uint32_t n :
         {t.NumeroAuthentifiant, t.NumeroAuthentifiantENT, t.NumeroAuthentifiantTulvanex,
          t.NumeroAuthentifiantCAS, t.NumeroAuthentifiantIManuel, t.NumeroAuthentifiantImportENT})
      LLoginsReserves += n != 0;
  }
  EXPECT_EQ(LServie->XiAuthentifiant()->NbArticles(),
            LEcrite->XiAuthentifiant()->NbArticles() + LLoginsReserves);

  ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie();
  SeConnecter();
  ASSERT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
  TBaseScoEssai LRelue;
  ASSERT_EQ(Lire(LRelue), "");
  EXPECT_GT(LRelue->XiEleve()->NbArticles(), 2000);
  EXPECT_EQ(Differences(*LServie, *LRelue), "");
}

TEST_F(GrandeBase, LeGenerateurRefuseLesArgumentsInvalidesSansRienEcrire) {
  const std::string f = (Serveur.Racine / "ecole.kiv").string();
  struct TCas {
    std::vector<std::string> Arguments;
    const char* Message;
  };
  const TCas LCas[] = {
      {{}, "usage : ecrire_ecole_sco FICHIER"},
      {{f, "--taille", "enorme"}, "taille inconnue « enorme »"},
      {{f, "--taille"}, "taille manquante après --taille"},
      {{f, "12a"}, "graine invalide « 12a »"},
      {{f, "--civilites", "-3"}, "nombre de civilités invalide « -3 »"},
      {{f, "--civilites", "3", "7"}, "--civilites ne prend ni graine, ni taille, ni premier jour"},
      {{f, "--civilites", "3", "--premier-jour", "2026-08-31"},
       "--civilites ne prend ni graine, ni taille, ni premier jour"},
      {{f, "--premier-jour"}, "date manquante après --premier-jour"},
      // A Tuesday, a day that does not exist, another layout.
      {{f, "--premier-jour", "2026-09-01"}, "premier jour invalide « 2026-09-01 »"},
      {{f, "--premier-jour", "2026-02-30"}, "premier jour invalide « 2026-02-30 »"},
      {{f, "--premier-jour", "31/08/2026"}, "premier jour invalide « 31/08/2026 »"},
      {{f, "1", "2"}, "argument inattendu « 2 »"},
  };
  const fs::path LSortie = Serveur.Racine / "ecriture.txt";
  for (const TCas& c : LCas) {
    EXPECT_EQ(essai::EcrireEcole(c.Arguments, LSortie), 2) << c.Message;
    const std::string LTexte = Serveur.Lire(LSortie);
    EXPECT_EQ(LTexte.rfind(std::string("ecrire_ecole_sco : ") + c.Message, 0), 0u) << LTexte;
    EXPECT_EQ(std::count(LTexte.begin(), LTexte.end(), '\n'), 1) << LTexte;
    EXPECT_FALSE(fs::exists(f)) << c.Message;
  }
}

TEST_F(GrandeBase, RefuseUneBaseAuFormatDesEssaisEtDitPourquoi) {
  // The benchmarks' former file: the school base through the tests' layout.
  fs::create_directories(Base().parent_path());
  {
    TBaseScoEssai LBase;
    TGestionnaireInvocateursMultiples LNotifications;
    auto LNet = Nouveau<essai::TNetBaseScoVersionEssai>(
        0u, &*LBase, 0u, IPtr<IPersonnalisationNetBase>(Nouveau<essai::TInstanciateurScoEssai>()),
        &LNotifications);
    IPtr<IErreur> e;
    LNet->TerminerLecture(nullptr, true, e);
    TypeCivilite c;
    LBase->XiCivilite()->ValeursParDefaut(c);
    LBase->XiCivilite()->CreerArticle(c);
    LNet->CreerBase(DepuisUtf8(Base().string()), {}, e, {}, nullptr);
    ASSERT_FALSE(e && e->EstErreur());
    LNet = nullptr;
  }
  ASSERT_TRUE(Lancer());
  const std::string LEchec = "Échec lors de l'ouverture de la base " + Base().string();
  const std::string LJournal = Attendre("Administration", LEchec);
  EXPECT_NE(LJournal.find(LEchec), std::string::npos) << LJournal << Serveur.Sortie();
  // The cause: the header's signature is not one of a school base file.
  const std::string LCause = Base().string() + " : en-tête, octet 0 : signature 0x5ec7 inconnue";
  const std::string LEvenements = Attendre("Evenements", LCause);
  EXPECT_NE(LEvenements.find("GererChargementBaseAuDemarrage"), std::string::npos) << LEvenements;
  EXPECT_NE(LEvenements.find(LCause), std::string::npos) << LEvenements << Serveur.Sortie();
}

}  // namespace grande_base
}  // namespace tessaron
