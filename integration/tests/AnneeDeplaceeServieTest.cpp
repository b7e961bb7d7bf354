// The year's first date moved a week later through the built server
// program, on the standard school its writer wrote: the modifying user is
// refused the move, an administrator makes it; the other client, working
// on the published base, is told of the new dates; after a restart the
// base holds the new dates, a course's weeks one week back, the pupil's
// absence entered before the move a week of places earlier, the resources'
// absences likewise, and the council session the client made across the
// new first date starting on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "database/NetInvocateurNotifications.h"
#include "essais/RefusEssai.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/CopieClienteEssai.h"
#include "integration/tests/OrdresClientEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "invocation/InvocateurMultipleCS.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "network/ClientProtocole.h"
#include "network/TraitementOrdreReseau.h"
#include "protocol/OrdreReseau.h"
#include "school/files/FluxNetBase.h"
#include "school/interfaces/grading/ServiceSco_SessionConseil.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_MotifAbsenceEleve.h"
#include "school/interfaces/settings/NotifSco_Annee.h"
#include "school/interfaces/settings/ServiceSco_ParametresAnnee.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "server/ServiceBasePubliee.h"
#include "service/base/ContexteSerialisationNetBase.h"

namespace tessaron {

using essai::Refus;
namespace essai_annee_deplacee_servie {
namespace {

namespace fs = std::filesystem;
using S = essai::TServeurLanceEssai;

class TEcouteAnnee : public TObjetInterfacable, public virtual INotifieurCSAnnee {
 public:
  TS_CLASSE(TEcouteAnnee, TObjetInterfacable)
  TS_INTERFACES(INotifieurCSAnnee)
  TEcouteAnnee() : TObjetInterfacable(true) {}
  void ApresChangementDatesAnnee() override { ++Appels; }
  int Appels = 0;
};

using TCopieCliente = essai::TCopieCliente<INotifieurCSAnnee, TEcouteAnnee>;

// What the test takes from the written school: the year, a normal course
// whose weeks stop before the year's last week (Ident and weeks), a pupil (Ident), the resources'
// absences (Ident and start).
struct TChoix {
  double Premiere = 0, Derniere = 0;
  uint32_t PlacesParJour = 0;
  uint32_t Cours = 0;
  TypeDomaine Semaines;
  uint32_t Eleve = 0;
  std::map<uint32_t, uint32_t> AbsencesRessources;
};

TChoix Choisir(TBaseXiSco* b) {
  TChoix r;
  TParametresAnnee* y = b->ParametresAnnee();
  r.Premiere = y->GetPremiereDate().Valeur;
  r.Derniere = y->GetDerniereDate().Valeur;
  r.PlacesParJour = b->ParametresGrille()->GetPlacesParJour();
  const uint32_t LDerniereSemaine =
      static_cast<uint32_t>((r.Derniere - y->GetDateDebutPremiereSemaine().Valeur) / 7 + 1);
  TXiCours* t = b->XiCours();
  for (uint32_t n : t->GetNumerosArticles()) {
    const TypeCours& c = t->Article(n);
    if (c.StatutCours != TypeStatutCours::EnseignementNormal ||
        c.Parente != TypeParenteCours::CoursSimple || c.DomainePotentiel.EstVide() ||
        c.DomainePotentiel.DerniereSemaine() >= LDerniereSemaine)
      continue;
    r.Cours = c.Ident;
    r.Semaines = c.DomainePotentiel;
    break;
  }
  if (!b->XiEleve()->GetNumerosArticles().empty())
    r.Eleve = b->XiEleve()->Article(b->XiEleve()->GetNumerosArticles()[0]).Ident;
  TXiAbsenceRessource* a = b->XiAbsenceRessource();
  const uint32_t LSemaine = 7 * r.PlacesParJour;
  for (uint32_t n : a->GetNumerosArticles())
    if (a->Article(n).PlaceDebut >= 2 * LSemaine)
      r.AbsencesRessources[a->Article(n).Ident] = a->Article(n).PlaceDebut;
  return r;
}

TypeDomaine UneSemaineAvant(const TypeDomaine& ASemaines) {
  TypeDomaine r;
  for (int32_t w = 2; w <= KDerniereSemaineDomaine; ++w)
    if (ASemaines.Contient(w)) r.AjouterSemaine(w - 1);
  return r;
}

TEST(AnneeDeplaceeServie, UnAdministrateurRepousseLaPremiereDateDUneSemaine) {
  S LServeur{essai::ProgrammeServeur()};
  const fs::path LBase = essai::FichierBaseServie(LServeur);
  ASSERT_TRUE(
      essai::EcrireBaseServie(LServeur, {"--taille", "standard", "--premier-jour", "2025-09-01"}));
  TChoix c;
  {
    essai::TBaseServieRelue b(LBase);
    ASSERT_EQ(b.Erreur, "");
    c = Choisir(&*b);
  }
  ASSERT_NE(c.Cours, 0u) << "no course inside the year";
  ASSERT_NE(c.Eleve, 0u) << "no pupil";
  const uint32_t LSemaine = 7 * c.PlacesParJour;
  // Week 3's first place: a week earlier after the move.
  const uint32_t LPlace = 2 * LSemaine;

  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientConnecte lea(LServeur);
    IPtr<TInfosFlux> LProduit;
    std::string LErreur;
    EXPECT_FALSE(
        essai::Telecharger(lea, Nouveau<TInfosProductionFluxNetBase>(true), LProduit, LErreur)
            .empty());
    ASSERT_EQ(LErreur, "");
    const TGUID LListe = lea.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee();
    uint32_t LMotif = 0;
    ASSERT_NO_THROW(
        lea.Service<IServiceMotifAbsenceEleve>(1, LListe)->Creer(u"Rendez-vous", LMotif));
    const std::vector<uint32_t> LEleves{c.Eleve};
    ASSERT_NO_THROW(lea.Service<IServiceAbsenceEleve>(1, LListe)->GererSaisiePourLesEleves(
        LEleves, LPlace, LPlace + 3, LMotif, false, false, 0));
    // The first two weeks, four places a day.
    uint32_t LSession = 0;
    ASSERT_NO_THROW(lea.Service<IServiceSessionConseil>(1, LListe)->Creer(
        u"Conseils de rentrée", TDateTime(c.Premiere), TDateTime(c.Premiere + 11), c.PlacesParJour,
        2, 4, 10, 40, LSession));
    std::vector<TypePartiesAvecDatesDEleve> LEnErreur;
    const TDateTime F1(c.Premiere + 7), L1(c.Derniere + 7);
    EXPECT_NE(Refus([&] {
                lea.Service<IServiceParametresAnnee>(1, LListe)->AffecterPremiereDateEtDerniere(
                    F1, L1, false, false, false, true, LEnErreur);
              }),
              "(rien)");

    essai::TClientConnecte paul(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur,
                                u"poste2");
    // The whole year's dates moved in one call: longer than an ordinary order
    // in the sanitised build on a loaded machine.
    paul.DelaiReponseOrdreMs = 600000;
    const TGUID LListePaul = paul.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee();
    EXPECT_EQ(Refus([&] {
                paul.Service<IServiceParametresAnnee>(1, LListePaul)
                    ->AffecterPremiereDateEtDerniere(F1, L1, false, false, false, true, LEnErreur);
              }),
              "(rien)");

    TCopieCliente LCopie;
    LCopie.Recevoir(lea, [&] { return LCopie.Ecoute->Appels > 0; });
    EXPECT_EQ(LCopie.Ecoute->Appels, 1);
    EXPECT_EQ(LCopie->ParametresAnnee()->GetPremiereDate().Valeur, F1.Valeur);
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  EXPECT_EQ(b->ParametresAnnee()->GetPremiereDate().Valeur, c.Premiere + 7);
  EXPECT_EQ(b->ParametresAnnee()->GetDerniereDate().Valeur, c.Derniere + 7);
  const uint32_t n = b->XiCours()->GetNumeroParIdent(c.Cours);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(b->XiCours()->Article(n).DomainePotentiel, UneSemaineAvant(c.Semaines));
  const uint32_t e = b->XiEleve()->GetNumeroParIdent(c.Eleve);
  std::vector<uint32_t> LDebuts;
  for (uint32_t a : b->XiAbsenceEleve()->GetNumerosArticles())
    if (b->XiAbsenceEleve()->Article(a).NumeroEleve == e)
      LDebuts.push_back(b->XiAbsenceEleve()->Article(a).PlaceDebut);
  EXPECT_EQ(LDebuts, std::vector<uint32_t>{LPlace - LSemaine});
  TXiSessionConseil* k = b->XiSessionConseil();
  std::vector<std::pair<double, double>> LSessions;
  for (uint32_t n : k->GetNumerosArticles())
    if (k->Article(n).Libelle == u"Conseils de rentrée")
      LSessions.emplace_back(k->Article(n).DateDebut.Valeur, k->Article(n).DateFin.Valeur);
  EXPECT_EQ(LSessions, (std::vector<std::pair<double, double>>{{c.Premiere + 7, c.Premiere + 11}}));
  for (const auto& [LIdent, LDebut] : c.AbsencesRessources) {
    const uint32_t a = b->XiAbsenceRessource()->GetNumeroParIdent(LIdent);
    ASSERT_NE(a, 0u) << LIdent;
    EXPECT_EQ(b->XiAbsenceRessource()->Article(a).PlaceDebut, LDebut - LSemaine) << LIdent;
  }
}

}  // namespace
}  // namespace essai_annee_deplacee_servie
}  // namespace tessaron
