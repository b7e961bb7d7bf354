// The change of school year over the built server program, on a generated
// school: the modifying user's call is refused with nothing changed, the
// administrator's runs the change to the next year; after a restart the
// base holds the new dates, the courses and pupils carried over, the kept
// council session a year on and the meeting session of the old year gone,
// no school-life or grading record of the old year and the journal's entry
// of the change.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "bench/EcritureBaseEcole.h"
#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/settings/ServiceSco_GestionChangementAnneeScolaire.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/TableSco_InformationBase.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {
namespace changement_annee_servi {
namespace {

namespace fs = std::filesystem;
using S = essai::TServeurLanceEssai;
using essai::Refus;

struct TAvant {
  int32_t Eleves = 0;
  TDateTime Premiere;
  // The normal top-level courses; those reaching the old year's last week.
  std::vector<uint32_t> Cours{}, JusquALaFin{};
  // A council session in October and a meeting session in its first month.
  uint32_t SessionConseil = 0, SessionRencontre = 0;
  TDateTime DebutConseil;
};

TEST(ChangementAnneeServi, LAnneeSuivanteApresLeRedemarrage) {
  S LServeur{essai::ProgrammeServeur()};
  const fs::path LBase = LServeur.Instance / "Bases/Tessaron.kiv";
  fs::create_directories(LBase.parent_path());
  TAvant LAvant;
  {
    const banc::TTailleEcole LPetite{200, 20, 8, 4, 6, 12, 10, 1000, 2026, 150, 60, 200};
    std::unique_ptr<banc::TEcoleGenereeSco> LEcole;
    auto LEcriture = std::make_unique<banc::TEcritureBaseEcole>();
    LEcole = std::make_unique<banc::TEcoleGenereeSco>(LPetite,
                                                      [&](TBaseXiSco* b) { LEcriture->Lier(b); });
    TBaseXiSco* b = &*LEcole->Base;
    TXiCours* k = b->XiCours();
    // What the change is to take: the year's school life and grading.
    ASSERT_GT(b->XiAbsenceRessource()->NbArticles(), 0);
    ASSERT_GT(b->XiAnnulationCours()->NbArticles(), 0);
    ASSERT_GT(b->XiDevoir()->NbArticles(), 0);
    ASSERT_GT(b->XiNoteDEleve()->NbArticles(), 0);
    ASSERT_GT(k->NbArticles(), 0);
    LAvant.Eleves = b->XiEleve()->NbArticles();
    LAvant.Premiere = b->ParametresAnnee()->GetPremiereDate();
    const uint32_t LDerniere = b->ParametresAnnee()->GetNumeroDerniereSemaine();
    for (uint32_t n : k->GetNumerosArticles()) {
      const TypeCours& c = k->Article(n);
      if (c.StatutCours != TypeStatutCours::EnseignementNormal ||
          c.Parente == TypeParenteCours::CoursFils)
        continue;
      LAvant.Cours.push_back(c.Ident);
      if (c.DomainePotentiel.DerniereSemaine() == LDerniere) LAvant.JusquALaFin.push_back(c.Ident);
    }
    ASSERT_FALSE(LAvant.JusquALaFin.empty());
    TypeSessionConseil LSession;
    b->XiSessionConseil()->ValeursParDefaut(LSession);
    LSession.Libelle = u"Premier trimestre";
    LSession.DateDebut = LAvant.Premiere.Valeur + 36;
    LSession.DateFin = LAvant.Premiere.Valeur + 38;
    LSession.JoursDansSession = 3;
    LSession.PlacesDansSession = 3 * LSession.DureeParJour;
    LAvant.DebutConseil = LSession.DateDebut;
    LAvant.SessionConseil =
        b->XiSessionConseil()->GetIdent(LEcole->Refs.Creer(b->XiSessionConseil(), LSession));
    TypeSessionRencontre LRencontre;
    b->XiSessionRencontre()->InitialiserArticle(&LRencontre);
    LRencontre.Jour = LAvant.Premiere.Valeur + 20;
    LAvant.SessionRencontre =
        b->XiSessionRencontre()->GetIdent(LEcole->Refs.Creer(b->XiSessionRencontre(), LRencontre));
    const IPtr<IErreur> e = LEcriture->Creer(LBase.string());
    ASSERT_FALSE(e) << banc::TexteErreur(e);
  }

  TypeChangementAnneeScolaire P;
  // The same weekday a year on.
  P.DateDebut = LAvant.Premiere.Valeur + 364;
  P.ForcerDateFin = true;
  // The courses reaching the old year's end are kept only with the periods.
  P.ConserverLesPeriodes = true;
  P.ConserverLesCours = true;
  P.ConserverLesEleves = true;
  P.TransfererInfosScolariteEleves = true;
  P.DateLimiteSuppressionLettresEnvoyes = P.DateDebut;
  P.ConserverLesConseils = true;
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientBaseServie LLea(LServeur);
    std::vector<TypePartiesAvecDatesDEleve> r;
    EXPECT_NE(Refus([&] {
                LLea.Service<IServiceGestionChangementAnneeScolaire>()
                    ->MettreAJourLaBaseSurChangementAnneeScolaire(P, r);
              }),
              "(rien)");
    essai::TClientBaseServie LPaul(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur);
    EXPECT_EQ(Refus([&] {
                LPaul.Service<IServiceGestionChangementAnneeScolaire>()
                    ->MettreAJourLaBaseSurChangementAnneeScolaire(P, r);
              }),
              "(rien)")
        << LServeur.Sortie() << S::JournalEvenements(LServeur.Instance);
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  TParametresAnnee* y = b->ParametresAnnee();
  EXPECT_EQ(y->GetPremiereDate().Valeur, P.DateDebut.Valeur);
  EXPECT_EQ(y->GetDerniereDate().Valeur, P.DateDebut.Valeur + 363);
  EXPECT_EQ(b->XiEleve()->NbArticles(), LAvant.Eleves);
  struct TCas {
    const char* Table;
    TXiClientServeur_* X;
  };
  for (const TCas& c :
       {TCas{"AbsenceRessource", b->XiAbsenceRessource()},
        TCas{"AbsenceEleve", b->XiAbsenceEleve()}, TCas{"AnnulationCours", b->XiAnnulationCours()},
        TCas{"Devoir", b->XiDevoir()}, TCas{"NoteDEleve", b->XiNoteDEleve()}})
    EXPECT_EQ(c.X->NbArticles(), 0) << c.Table;
  // The courses carried over, those that reached the old year's end now
  // reaching the new one's; no substitute left.
  TXiCours* k = b->XiCours();
  for (uint32_t i : LAvant.Cours) EXPECT_NE(k->GetNumeroParIdent(i), 0u) << i;
  for (uint32_t i : LAvant.JusquALaFin) {
    const uint32_t n = k->GetNumeroParIdent(i);
    if (n) {
      EXPECT_EQ(k->Article(n).DomainePotentiel.DerniereSemaine(), 52u) << i;
    }
  }
  for (uint32_t n : k->GetNumerosArticles()) {
    const TypeStatutCours s = k->Article(n).StatutCours;
    EXPECT_TRUE(s == TypeStatutCours::EnseignementNormal || s == TypeStatutCours::ConseilDeClasse)
        << n;
  }
  const uint32_t LSession = b->XiSessionConseil()->GetNumeroParIdent(LAvant.SessionConseil);
  ASSERT_NE(LSession, 0u);
  EXPECT_EQ(b->XiSessionConseil()->Article(LSession).DateDebut.Valeur,
            LAvant.DebutConseil.Valeur + 364);
  EXPECT_EQ(b->XiSessionRencontre()->GetNumeroParIdent(LAvant.SessionRencontre), 0u);
  std::vector<std::string> LJournal;
  TXiInformationBase* j = b->XiInformationBase();
  for (uint32_t n : j->GetNumerosArticles())
    if (j->Article(n).Operation == IBO_ChangementAnneeScolaire)
      LJournal.push_back(j->Article(n).ResultatOperation == IBR_Ok ? "ok" : "échec");
  EXPECT_EQ(LJournal, std::vector<std::string>{"ok"});
}

}  // namespace
}  // namespace changement_annee_servi
}  // namespace tessaron
