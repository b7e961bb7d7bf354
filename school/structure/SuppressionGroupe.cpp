// The deletions of a group (SuppressionGroupe.h).
#include "school/structure/SuppressionGroupe.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "invocation/Ressources.h"
#include "school/base/AnalyseSuppressionRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/CoursDeRessource.h"
#include "school/frame/GardesLot.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_Evaluation.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/life/ServiceSco_InternetRelationActualitePublic.h"
#include "school/interfaces/life/ServiceSco_InternetRelationEvenementPublic.h"
#include "school/interfaces/life/ServiceSco_RelationSessionDeStageRessource.h"
#include "school/interfaces/people/ServiceSco_RelationPersonnelRessource.h"
#include "school/interfaces/settings/ServiceSco_RelationFamille.h"
#include "school/interfaces/structure/ServiceSco_Correspondance.h"
#include "school/interfaces/structure/ServiceSco_RelationGroupeComposante.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_Publication.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_RelationSessionDeStageRessource.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/people/TableSco_RelationPersonnelRessource.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/TableSco_RelationFamille.h"
#include "school/model/structure/TableSco_Correspondance.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "school/model/timetable/TableSco_Publication.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/structure/EtapesSuppression.h"
#include "school/structure/NomsGroupe.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_groupe {

namespace {

TS_RESOURCESTRING(RS_SuppressionGroupeAvecNotes,
                  u"Suppression d'un groupe avec des notes, appréciations ou évaluations");
// Raised only by the deletion of an old group, when the course query does not find the group
// historical.
TS_RESOURCESTRING(RS_SuppressionGroupeNonAncien,
                  u"Suppression d'un groupe non concidéré comme historique");

constexpr auto A = OOT_AnnulerSiErreur;
constexpr auto G = TypeGenreRessource::Groupe;

// What refers to the group, every list taken before the first change.
struct TReferences {
  // Kept beside the lists because the detachment of the workbooks asks for the group itself, not
  // for rows.
  uint32_t Groupe;
  // Row numbers, one list per referring table. They are a snapshot: a row added or removed after
  // the constructor is not reflected.
  std::vector<uint32_t> Composantes, Familles, CahiersDeTextes, Publications, Actualites,
      Evenements, Services, Evaluations, Personnels, Correspondances, Stages, Modifications,
      Manuels;

  TReferences(TBaseXiSco* B, uint32_t g) : Groupe(g) {
    // The referring tables name their target through different pairs of fields, hence three tests.
    // Each is generic and serves several tables. All compare the kind with the number, as group 12
    // and class 12 can both exist.
    const auto DeRessource = [g](const auto& r) {
      return r.GenreRessource == G && r.NumeroRessource == g;
    };
    const auto DePublic = [g](const auto& r) {
      return r.GenrePublic == InternetPublic_Groupe && r.NumeroPublic == g;
    };
    const auto DeRessourceEx = [g](const auto& r) {
      return r.GenreRessourceEx == GroupeEx && r.NumeroRessource == g;
    };
    Composantes = B->XiRelationGroupeComposante()->ListerRelationsDuGroupe(g);
    Familles = LignesDont(B->XiRelationFamille(), [g](const TypeRelationFamille& r) {
      return r.GenreFamilleElement == FAM_Groupe && r.NumeroElement == g;
    });
    CahiersDeTextes = LignesDont(B->XiRelationDetachementCDTRessource(), DeRessource);
    Publications = LignesDont(B->XiPublication(), DeRessourceEx);
    Actualites = LignesDont(B->XiInternetRelationActualitePublic(), DePublic);
    Evenements = LignesDont(B->XiInternetRelationEvenementPublic(), DePublic);
    // Matched on a field given as a string, which the compiler does not check against the table.
    Services = ArticlesDontChampVaut(B->XiService(), u"NumeroGroupe", g);
    Evaluations = LignesDont(B->XiEvaluation(), DeRessource);
    Personnels = LignesDont(B->XiRelationPersonnelRessource(), DeRessource);
    // Filed under the group's Ident and not its number, so the group's record must still be in its
    // table when this is built.
    Correspondances =
        B->XiCorrespondance()->ListerParRessource(GroupeKiV, B->XiGroupe()->GetIdent(g));
    Stages = LignesDont(B->XiRelationSessionDeStageRessource(), DeRessource);
    Modifications = LignesDont(B->XiModificationRessource(), DeRessourceEx);
    Manuels = LignesDont(B->XiRelationIManuelRessource(), DeRessource);
  }
};

// The relations through their services, in the fixed order; those whose
// service is not served yet refuse. The evaluations go continuing past a
// failure, the group only when none is left.
void SupprimerLesRelations(TBaseXiSco* B, const TReferences& r) {
  // An empty list skips the lookup of the service, so a missing service refuses only the groups
  // that really have such rows.
  if (!r.Composantes.empty())
    ServiceRequis<IServiceRelationGroupeComposante>(B)->SupprimerTableau(r.Composantes, A);
  if (!r.Familles.empty())
    ServiceRequis<IServiceRelationFamille>(B)->SupprimerTableau(r.Familles, A);
  // The list serves only to tell whether there is something to detach. The service gets the kind
  // and number of the group and finds the rows itself.
  if (!r.CahiersDeTextes.empty())
    ServiceRequis<IServiceCahierDeTexte>(B)->MAJDetachementSurSuppressionRessource(G, r.Groupe);
  if (!r.Publications.empty())
    ServiceRequis<IServicePublication>(B)->SupprimerTableau(r.Publications, A);
  if (!r.Actualites.empty())
    ServiceRequis<IServiceInternetRelationActualitePublic>(B)->SupprimerTableau(r.Actualites, A);
  if (!r.Evenements.empty())
    ServiceRequis<IServiceInternetRelationEvenementPublic>(B)->SupprimerTableau(r.Evenements, A);
  // This helper and the next take their lists as they are, empty or not, and are shared with the
  // deletion of a class.
  SupprimerServicesDeNotation(B, r.Services);
  SupprimerEvaluationsDeRessource(B, r.Evaluations);
  if (!r.Personnels.empty())
    ServiceRequis<IServiceRelationPersonnelRessource>(B)->SupprimerTableau(r.Personnels, A);
  if (!r.Correspondances.empty())
    ServiceRequis<IServiceCorrespondance>(B)->SupprimerTableau(r.Correspondances, A);
  if (!r.Stages.empty())
    ServiceRequis<IServiceRelationSessionDeStageRessource>(B)->SupprimerTableau(r.Stages, A);
  if (!r.Modifications.empty())
    ServiceRequis<IServiceModificationRessource>(B)->SupprimerTableau(r.Modifications, A);
  // Deleted straight in the table, without a service. The list is a vector of its own, so the
  // deletions do not disturb the loop.
  for (uint32_t n : r.Manuels) B->XiRelationIManuelRessource()->Supprimer(n);
}

// The removal proper, before the record goes: the locked weeks emptied for
// the whole of it, the make-room updates suspended around the course side.
void Retirer(TBaseXiSco* B, uint32_t g, const TypeResultatAnalyseSuppression& an,
             bool AParVieScolaire) {
  // Must stay first: the references are noted while the courses are still intact, and are used
  // only after the group has left them.
  const TReferences LReferences(B, g);
  // Declared outside the inner block so that it also covers the relations deleted at the end. It
  // is given back when the function is left, by an exception too.
  const TGardeSemainesVerrouillees LSemaines(B);
  {
    // Ends with the inner block, so the make-room updates are active again before the relations
    // are deleted.
    const TGardeFairePlace LFairePlace(B);
    // The three lists of courses come from the analysis made before any change. This function does
    // not search for courses itself.
    const auto LNormaux = an.CoursNormauxSupprimes.GetItems();
    const auto LHistoriques = an.CoursHistoriquesSupprimes.GetItems();
    const auto LSubstituts = an.CoursRemplacementSupprimes.GetItems();
    RetirerRessourceDesCours(B, {.Genre = G,
                                 .Ressource = g,
                                 .ParVieScolaire = AParVieScolaire,
                                 .Normaux = LNormaux,
                                 .Historiques = LHistoriques,
                                 .Substituts = LSubstituts});
  }
  SupprimerLesRelations(B, LReferences);
}

void RefuserSiBloque(uint32_t g, const TypeResultatAnalyseSuppression& an) {
  // To be called before the first change. The deletion of the group reaches it directly, the two
  // deletions by name through AnalyserNom.
  if (!an.RessourcesSupprimables.Contains(g))
    throw EErreurSuppressionGroupeAvecNotes(Charger(RS_SuppressionGroupeAvecNotes));
}

// The blocking data of a deletion asked by the school-life side: the
// courses not looked at.
TypeResultatAnalyseSuppression AnalyserNom(TBaseXiSco* B, uint32_t g,
                                           const TypesForcageDonneesBloquantesSR& AForcees) {
  TypeResultatAnalyseSuppression an;
  const uint32_t LListe[] = {g};
  AnalyserSuppressionNomsDeGroupes(*B, LListe, an, 0, AForcees);
  // Refusing here means that an analysis returned to the caller is one that lets the group go.
  RefuserSiBloque(g, an);
  return an;
}

}  // namespace

void AvantSupprimerGroupe(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t g = a.Numero;
  const auto& LForcees =
      Parametre<TypesForcageDonneesBloquantesSR>(a, u"ADonneesBloquantesAForcer");
  const auto& LStatuts = Parametre<TypeEnsembleStatut>(a, u"AForcerSuppressionCoursDeStatut");
  TypeResultatAnalyseSuppression an;
  const uint32_t LListe[] = {g};
  // With the option off, the analysis gets default settings and the caller's consent has no effect
  // on it: data the caller agreed to lose is then judged as if nothing had been forced.
  AnalyserSuppressionGroupes(
      *B, LListe, an,
      OptionsNebrix().NouvelleSuppressionRessource
          ? TypeReglagesAnalyseSuppression{.DonneesBloquantesAForcer = LForcees,
                                           .ForcerSuppressionCoursDeStatut = LStatuts}
          : TypeReglagesAnalyseSuppression{});
  RefuserSiBloque(g, an);
  // Clears what surrounds the group but leaves its record alone, as this hook runs before the
  // record goes.
  Retirer(B, g, an, false);
}

void AvantSupprimerLeNomDuGroupe(TAppelDeclare& a) {
  const auto an =
      AnalyserNom(a.Base, a.Numero,
                  Parametre<TypesForcageDonneesBloquantesSR>(a, u"ADonneesBloquantesAForcer"));
  // The only caller that passes true, which reaches the removal from the courses as
  // ParVieScolaire. The refusal has already been dealt with inside AnalyserNom.
  Retirer(a.Base, a.Numero, an, true);
}

// Returns 0 when no current group is found. The NomKIV is tried first, and a match on it ends the
// search before NomMALVERO is looked at.
uint32_t GroupeCourantDeLAncien(TBaseXiSco* B, uint32_t AAncien) {
  TXiGroupe* t = B->XiGroupe();
  const TypeGroupe& g = t->Article(AAncien);
  // An empty name means there is nothing to search for. The old group itself is excluded from the
  // matches, or its data would be handed to the very group about to be deleted.
  if (const UString LNom = NomAvantSuffixeDate(g.NomKIV); !LNom.empty())
    if (const uint32_t n = t->ChercherParNomKIV(LNom); n != 0 && n != AAncien) return n;
  // When both names are equal, the second search is not attempted.
  if (g.NomKIV == g.NomMALVERO) return 0;
  if (const UString LNom = NomAvantSuffixeDate(g.NomMALVERO); !LNom.empty())
    if (const uint32_t n = t->ChercherParNomMALVERO(LNom); n != 0 && n != AAncien) return n;
  return 0;
}

// A step whose failure leaves the base as before it and goes on.
template <class F>
void SansEchec(TBaseXiSco* B, F AEtape) {
  try {
    // Lives inside the try block, so when a step throws it is destroyed before the handler is
    // entered, without having been validated, and the step's changes are undone.
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    AEtape();
    // Reached whenever the step returns normally, even when it returned early because there was
    // nothing to do.
    LPortee.Valider();
  } catch (const Exception&) {
    // Ignored: the step is undone.
  }
}

// The old group's grading services go to the current group, which then
// drops its services of the classes it lacks and gets a part service in
// each of its classes the old group lacked; its evaluations follow.
void PasserAuGroupeCourant(TBaseXiSco* B, uint32_t AAncien, uint32_t ACourant) {
  TXiService* t = B->XiService();
  TXiRelationGroupeComposante* tc = B->XiRelationGroupeComposante();
  // Sons are left out of the list. When no service is left to move, the adjustment of the classes
  // below is skipped too, but the evaluations are still handled.
  if (const auto l = ServicesSansLeursFils(B, ArticlesDontChampVaut(t, u"NumeroGroupe", AAncien));
      !l.empty()) {
    IPtr<IServiceService> s = ServiceRequis<IServiceService>(B);
    // Done before the classes are compared, so the current group's services listed below include
    // those just moved.
    s->ModifierGroupeTableau(l, ACourant, A);
    const std::vector<uint32_t> LAnciennes = tc->EnsembleClassesDuGroupe(AAncien);
    const std::vector<uint32_t> LCourantes = tc->EnsembleClassesDuGroupe(ACourant);
    const auto Parmi = [](const std::vector<uint32_t>& v, uint32_t c) {
      // A binary search is right only on a sorted list, so both sets of classes must be in
      // ascending order.
      return std::ranges::binary_search(v, c);
    };
    // With old classes 3, 5, 8 and current classes 5, 8, 9, this loop drops the current group's
    // services for class 3, and the next one gives its services a part for class 9. Classes 5 and
    // 8 are left as they are.
    for (uint32_t c : LAnciennes)
      if (!Parmi(LCourantes, c))
        for (uint32_t n : t->ListerServicesDeClasseEtGroupe(c, ACourant))
          SansEchec(B, [&] {
            // Deleting one service may already have removed another of the list. As each deletion
            // has its own SansEchec, one that fails leaves its service in place and the others go
            // on.
            if (t->ArticleExiste(n)) s->Supprimer(n, false);
          });
    for (uint32_t c : LCourantes)
      if (!Parmi(LAnciennes, c))
        for (uint32_t n : t->ListerServicesDeGroupe(ACourant, false))
          SansEchec(B, [&] {
            // Leaves only the step, not the function. A service that already has a part for this
            // class gets no second one.
            if (t->ChercherServicePartiePourClasse(n, c) != 0) return;
            uint32_t LCree = 0;
            s->CreerServicePartieGroupePourClasse(n, c, LCree);
          });
  }
  // Independent of the services, so evaluations move even when the old group had none. There is no
  // SansEchec around it: a failure here ends the deletion.
  if (const auto l = B->XiEvaluation()->ListerEvaluationsDeRessource(G, AAncien); !l.empty())
    ServiceRequis<IServiceEvaluation>(B)->ModifierGroupeTableau(l, ACourant, A);
}

// The old group's grading data go to the current group of its name, when
// there is one; then the old group goes.
void SupprimerLeNomDeLAncienGroupe(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t g = a.Numero;
  // Unlike the two hooks above, this function deletes the record itself on its last line, so it
  // makes this check itself, before anything changes.
  TServiceBase::ControlerArticleSupprimable(B->XiGroupe(), g);
  // Needed to receive the date from the query; only the yes or no answer is used.
  TDateTime LDerniere = 0;
  if (!B->RequetesCoursDeRessource()->EstGroupeHistorique(g, LDerniere))
    throw EErreurSuppressionGroupeNonAncien(Charger(RS_SuppressionGroupeNonAncien));
  // Comes before the transfer, so blocking data is judged while it still belongs to the old group,
  // even if a current group could take it over.
  const auto an = AnalyserNom(
      B, g, Parametre<TypesForcageDonneesBloquantesSR>(a, u"ADonneesBloquantesAForcer"));
  // With no current group nothing is transferred, and the old group's services and evaluations are
  // then deleted with its other relations.
  if (const uint32_t LCourant = GroupeCourantDeLAncien(B, g); LCourant != 0)
    PasserAuGroupeCourant(B, g, LCourant);
  // Must follow the transfer. Retirer lists the references afresh, so services and evaluations now
  // held by the current group are no longer among them; in the opposite order they would be
  // deleted instead of moved.
  Retirer(B, g, an, false);
  // Last, because Retirer still reads the group's Ident from this table.
  B->XiGroupe()->Supprimer(g);
}

std::shared_ptr<void> GardeSuppressionGroupes(TBaseXiSco* ABase) {
  // The updates stay suspended while a copy of the returned handle lives, so the caller has to
  // hold it over the whole array of deletions.
  return std::make_shared<TGardeFairePlace>(ABase);
}

}  // namespace service_groupe

}  // namespace tessaron
