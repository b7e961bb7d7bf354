/*
 * Adds a class or class part to a group and carries it into the group's courses. AjoutComposante
 * runs its checks first, then TAjoutAuxCours, which sorts the group's courses by status and treats
 * each kind its own way, and records the component in the group last. Refusals travel as
 * exceptions, and writes made before a refusal are not undone here. The functions at the end
 * decide whether grades outside the effect call for a duplicate group, make a duplicate that takes
 * over the group's names, and look for free names for parts and partitions.
 */
#include "school/structure/CompositionGroupe.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/OutilsChaine.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/GardesLot.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/grading/ServiceSco_Evaluation.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/structure/ServiceSco_Correspondance.h"
#include "school/interfaces/structure/ServiceSco_GestionGAEV.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_RelationGroupeComposante.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/interfaces/timetable/OptionsAnalyseRessource.h"
#include "school/interfaces/timetable/ServiceSco_CorrectionCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_RessourceCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Correspondance.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/structure/RequetesGroupe.h"
#include "school/queries/timetable/RequetesAbsenceRessource.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/queries/timetable/RequetesRessource.h"
#include "school/structure/EtapesSuppression.h"
#include "service/base/ServiceDeclareXi.h"
#include "valeurs/AssociationCardinalDomaine.h"

namespace tessaron {

TS_RESOURCESTRING(RS_AjoutComposanteCoursNormaux,
                  u"Ajout composante refusé : superposition avec cours normaux");
TS_RESOURCESTRING(RS_AjoutComposanteSubstituts,
                  u"Ajout composante refusé: superposition avec substituts, dont suppression non "
                  u"autorisée");
TS_RESOURCESTRING(RS_AjoutComposanteRefuse, u"Ajout composante refusé");
TS_RESOURCESTRING(RS_AjoutComposanteRefusePour, u"Ajout composante refusé : %s");
TS_RESOURCESTRING(RS_AjoutComposanteSuppressionSubstitut,
                  u"Suppression de substitut gênant impossible");

namespace {

using GC = TypeGenreRessource;
using OS = TypeObstacleSuperposition;

TypeDomaine SemainesToutesCompositionGroupe() {
  return TypeDomaine::DepuisValeur(~uint64_t(0));
}

// A cancelled course counts as a substitute here, so it is neither handled on the normal path nor
// held against the component as a normal course.
bool EstSubstitutComposition(TypeStatutCours AStatut) {
  return AStatut == TypeStatutCours::EnseignementRemplacement ||
         AStatut == TypeStatutCours::EnseignementAnnule ||
         AStatut == TypeStatutCours::EnseignementPermanence;
}

void AjouterUniqueComposition(std::vector<uint32_t>& AListe, uint32_t AValeur) {
  if (std::find(AListe.begin(), AListe.end(), AValeur) == AListe.end()) AListe.push_back(AValeur);
}

// The weeks of the resource's relations in the course.
TypeDomaine SemainesDansCours(TBaseXiSco* ABase, uint32_t ACours, GC AGenre, uint32_t ARessource) {
  TXiRelationCoursRessource* t = ABase->XiRelationCoursRessource();
  // A resource may stand in a course through several relations: weeks 1 to 5 and 9 to 12 give
  // their union. The domain stays empty when there is no relation.
  TypeDomaine d;
  for (uint32_t n : t->ListerRelationsDuCoursEtRessource(ACours, AGenre, ARessource))
    d = d + t->Article(n).DomaineRelation;
  return d;
}

// What stands in the way of the component in one course.
enum class TypeGeneAjout : uint8_t { Aucune, Normaux, Substituts };

// The component's way into the group's courses: its checks, then its
// relations, by the course, history and substitute paths (normal mode) or
// written as they are and checked after (direct mode).
class TAjoutAuxCours {
 public:
  // The courses are listed at construction, so AucunCours can be asked before either mode runs.
  // AOptions is kept by reference and must outlive the object.
  TAjoutAuxCours(TBaseXiSco* ABase, const TypeDateEffet& ADateEffet, uint32_t AGroupe,
                 uint32_t AComposante, GC AGenre, const TOptionsAjoutComposante& AOptions)
      : FBase(ABase),
        FDateEffet(ADateEffet),
        FGroupe(AGroupe),
        FComposante(AComposante),
        FGenre(AGenre),
        FOptions(AOptions) {
    ListerCours();
  }

  bool AucunCours() const {
    return FNormaux.empty() && FHistoriques.empty() && FSubstituts.empty();
  }
  void ModeNormal();
  void ModeDirect();

 private:
  void ListerCours();
  uint32_t OptionsAnalyse() const;
  TypeGeneAjout Analyser(uint32_t ACours, const TypeDomaine& W);
  // An overlap with substitutes: noted in test mode, else refused.
  void GeneSubstituts();
  void AjouterAuCoursNormal(uint32_t ACours);
  void PlacerDansHistorique(uint32_t ACours);
  void AjouterAuSubstitut(uint32_t ACours, const TypeDomaine& W);
  uint32_t PoserSurSubstitut(uint32_t ACours, const TypeDomaine& W, TypeForcageSubstitut AForcer);
  // AFaire over the whole of W when it is one week, else week by week;
  // AFaire's failure refuses with AMessage.
  template <class F>
  void ParSemaine(const TypeDomaine& W, const TChaineRessource& AMessage, const F& AFaire);
  // The resource in the course over the weeks it lacks, a relation
  // modelled on the group's and written by the course correction path.
  void CreerRelation(uint32_t ACours, GC AGenre, uint32_t ARessource, const TypeDomaine& W);
  void AjouterAuPere(uint32_t ACours, const TypeDomaine& W);
  // The weeks of W where an absence of the component meets the course.
  TypeDomaine SemainesDAbsence(uint32_t ACours, const TypeDomaine& W);
  void VerifierApresDirect(const std::vector<uint32_t>& ACours);

  TBaseXiSco* FBase;
  TypeDateEffet FDateEffet;
  uint32_t FGroupe;
  uint32_t FComposante;
  GC FGenre;
  const TOptionsAjoutComposante& FOptions;
  std::vector<uint32_t> FNormaux, FHistoriques, FSubstituts;
  // Set by GeneSubstituts in test mode only; ModeNormal turns it into a refusal at the end of a
  // stage.
  bool FSubstitutsNotes = false;
};

void TAjoutAuxCours::ListerCours() {
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  TXiCours* tc = FBase->XiCours();
  // The group can have several relations with one course, so the same number may come up again;
  // the lists take it once. A course with a status other than those tested takes no part in the
  // addition.
  for (uint32_t n : t->ListerRelationsParRessource(FGroupe, GC::Groupe)) {
    const uint32_t c = t->Article(n).NumeroCours;
    const TypeCours* x = tc->TrouverArticle(c);
    if (!x) continue;
    if (EstSubstitutComposition(x->StatutCours))
      AjouterUniqueComposition(FSubstituts, c);
    else if (x->StatutCours == TypeStatutCours::EnseignementHistorique)
      AjouterUniqueComposition(FHistoriques, c);
    else if (x->StatutCours == TypeStatutCours::EnseignementNormal)
      AjouterUniqueComposition(FNormaux, c);
  }
}

uint32_t TAjoutAuxCours::OptionsAnalyse() const {
  uint32_t o = cAnalyseRessourceSubstituts | cAnalyseRessourceFreres;
  if (!FOptions.AutoriserSuppressionSubstituts) o |= cAnalyseRessourceSubstitutsConserves;
  return o;
}

// Turns the service's answer, obstacles or exception, into one verdict. Doubt goes to Normaux, the
// strictest: a failure of unknown kind is not taken for free room. An abort is no verdict and
// passes through.
TypeGeneAjout TAjoutAuxCours::Analyser(uint32_t ACours, const TypeDomaine& W) {
  TypeObstaclesSuperposition o;
  try {
    o = ServiceRequis<IServiceCours>(FBase)->AnalyserAjoutRessource(
        FDateEffet, ACours, FGenre, FComposante, W, OptionsAnalyse());
  } catch (const EAbort&) {
    throw;
  } catch (const EErreurPoseSubstitutFairePlace& e) {
    TXiCours* tc = FBase->XiCours();
    const auto& g = e.CoursGenants();
    // std::all_of is true on an empty list, hence the first test: an exception that names no
    // course counts as Normaux, not as Substituts.
    const bool LSeulementSubstituts =
        !g.empty() && std::all_of(g.begin(), g.end(), [&](uint32_t c) {
          return EstSubstitutComposition(tc->GetStatutCours(c));
        });
    return LSeulementSubstituts ? TypeGeneAjout::Substituts : TypeGeneAjout::Normaux;
  } catch (const Exception&) {
    return TypeGeneAjout::Normaux;
  }
  // These four are looked at before the substitutes, so with both a history course and a
  // substitute in the way the verdict is Normaux.
  for (OS k : {OS::rasGenantsSimplesDontNormaux, OS::rasGenantsSimplesDontHistoriques,
               OS::rasGenantsFreres, OS::rasGenantsCollectifs})
    if (o.Contient(k)) return TypeGeneAjout::Normaux;
  return o.Contient(OS::rasGenantsSimplesDontSubstituts) ? TypeGeneAjout::Substituts
                                                         : TypeGeneAjout::Aucune;
}

void TAjoutAuxCours::GeneSubstituts() {
  // In test mode the overlap is only noted, so that the remaining courses of the stage are still
  // examined and a normal course in the way of one of them is reported first. ModeNormal raises
  // the refusal after the loop.
  if (FOptions.Test) {
    FSubstitutsNotes = true;
    return;
  }
  if (FOptions.AutoriserSuppressionSubstituts)
    throw EErreurGroupeComposanteCoursNormaux(Charger(RS_AjoutComposanteCoursNormaux));
  throw EErreurGroupeComposanteSubstituts(Charger(RS_AjoutComposanteSubstituts));
}

// A stage starts only when the one before has ended without a refusal or a note. A test that noted
// substitutes among the normal courses thus leaves the history and substitute courses untouched.
void TAjoutAuxCours::ModeNormal() {
  for (uint32_t c : FNormaux) AjouterAuCoursNormal(c);
  if (FSubstitutsNotes) throw EErreurGroupeComposanteSubstituts();
  for (uint32_t c : FHistoriques) PlacerDansHistorique(c);
  if (FSubstitutsNotes) throw EErreurGroupeComposanteSubstituts();
  // From the date of effect, then the weeks before it: the group keeps
  // its identity over the whole year.
  for (uint32_t c : FSubstituts) {
    // With the group on weeks 1 to 20 and an effect from week 10, the component is put on weeks 10
    // to 20, then on 1 to 9. Either half may be empty; AjouterAuSubstitut then returns at once.
    const TypeDomaine W = SemainesDansCours(FBase, c, GC::Groupe, FGroupe);
    TypeDomaine E;
    FBase->RequetesCours()->DomaineDeDateEffetCours(c, FDateEffet, E);
    AjouterAuSubstitut(c, W * E);
    AjouterAuSubstitut(c, W - E);
  }
}

// Only the weeks the component lacks are handled: the group on weeks 1 to 10 and the component
// already on 1 to 4 give W = 5 to 10. When nothing is left, the course is neither analysed nor
// changed.
void TAjoutAuxCours::AjouterAuCoursNormal(uint32_t ACours) {
  const TypeDomaine W = SemainesDansCours(FBase, ACours, GC::Groupe, FGroupe) -
                        SemainesDansCours(FBase, ACours, FGenre, FComposante);
  if (W.EstVide()) return;
  switch (Analyser(ACours, W)) {
    case TypeGeneAjout::Normaux:
      throw EErreurGroupeComposanteCoursNormaux(Charger(RS_AjoutComposanteCoursNormaux));
    case TypeGeneAjout::Substituts:
      GeneSubstituts();
      break;
    case TypeGeneAjout::Aucune:
      break;
  }
  TypeOptionsModifRessource o;
  if (!FOptions.AutoriserSuppressionSubstituts) o.Inclure(cSansSupprimerSubstitut);
  const uint32_t LCours[1] = {ACours};
  const TypeRefusMultiple r =
      ServiceRequis<IServiceRessourceCoursDirect>(FBase)->ModifierRessources(
          FDateEffet, LCours, FGenre, {}, {FComposante}, W, o);
  // The service returns refusal codes as well as raising errors; one code other than CODE_REFUS_OK
  // refuses the whole addition.
  if (std::any_of(r.begin(), r.end(), [](const auto& x) { return x.CodeRefus != CODE_REFUS_OK; }))
    throw EErreurGroupeComposanteCoursNormaux(Charger(RS_AjoutComposanteCoursNormaux));
}

// The check and the writing use different weeks. With W on weeks 1 to 20 and the effect on 10 to
// 52, the analysis sees 10 to 20 but the relation covers 1 to 20. When W lies wholly outside the
// effect, the course is left as it is.
void TAjoutAuxCours::PlacerDansHistorique(uint32_t ACours) {
  const TypeDomaine W = SemainesDansCours(FBase, ACours, GC::Groupe, FGroupe) -
                        SemainesDansCours(FBase, ACours, FGenre, FComposante);
  TypeDomaine E;
  FBase->RequetesCours()->DomaineDeDateEffetCours(ACours, FDateEffet, E);
  if ((W * E).EstVide()) return;
  switch (Analyser(ACours, W * E)) {
    case TypeGeneAjout::Normaux:
      throw EErreurGroupeComposanteCoursHistorique();
    case TypeGeneAjout::Substituts:
      GeneSubstituts();
      break;
    case TypeGeneAjout::Aucune:
      break;
  }
  // The history service has no resource operation: the relation goes by
  // the correction path, over the weeks before the date of effect too.
  CreerRelation(ACours, FGenre, FComposante, W);
}

// Returns ACours and changes nothing when the course is gone or W is empty. Otherwise the course's
// own place and duration are passed, read again at each call, since ParSemaine may call once per
// week.
uint32_t TAjoutAuxCours::PoserSurSubstitut(uint32_t ACours, const TypeDomaine& W,
                                           TypeForcageSubstitut AForcer) {
  TXiCours* tc = FBase->XiCours();
  const TypeCours* x = tc->TrouverArticle(ACours);
  if (!x || W.EstVide()) return ACours;
  return ServiceRequis<IServiceSubstitut>(FBase)->ModifierRessourceSubstitut(
      ACours, FGenre, 0, FComposante, 0, W, W, tc->PlaceReelle(*x), x->Duree, AForcer, {});
}

template <class F>
void TAjoutAuxCours::ParSemaine(const TypeDomaine& W, const TChaineRessource& AMessage,
                                const F& AFaire) {
  // A failure other than an abort becomes a refusal with AMessage, so the text given by the
  // service does not reach the caller on this path.
  auto Essayer = [&](const TypeDomaine& d) {
    try {
      AFaire(d);
    } catch (const EAbort&) {
      throw;
    } catch (const Exception&) {
      throw EErreurGroupeComposanteSubstituts(Charger(AMessage));
    }
  };
  if (W.NombreSemaines() <= 1) return Essayer(W);
  // The first week that fails ends the loop by its exception, when the weeks before it are already
  // done.
  for (int32_t s = 1; s <= 52; ++s) {
    if (!W.Contient(s)) continue;
    TypeDomaine d;
    d.AjouterSemaine(s);
    Essayer(d);
  }
}

// Works in steps: a plain placement first, then, by the kind of failure, either a forced placement
// week by week, or the blocking substitutes cancelled and the placement tried again. Another
// failure becomes a refusal that carries the service's message. The existence test matters because
// the list was made earlier and a substitute may have been deleted since.
void TAjoutAuxCours::AjouterAuSubstitut(uint32_t ACours, const TypeDomaine& W) {
  if (W.EstVide() || !FBase->XiCours()->ArticleExiste(ACours)) return;
  TXiCours* tc = FBase->XiCours();
  try {
    PoserSurSubstitut(ACours, W, cForcerNon);
  } catch (const EAbort&) {
    throw;
  } catch (const EErreurPoseSubstitutFairePlace&) {
    // Room must be made at the substitute's place.
    ParSemaine(W, RS_AjoutComposanteRefuse, [&](const TypeDomaine& d) {
      PoserSurSubstitut(ACours, d, cForcerSemainesSaufVerrouillees);
    });
  } catch (const EErreurPoseSubstitutGeneral& e) {
    const auto& g = e.CoursGenants();
    const bool LSubstitutsGenants = !g.empty() && std::all_of(g.begin(), g.end(), [&](uint32_t c) {
      return EstSubstitutComposition(tc->GetStatutCours(c));
    });
    if (!LSubstitutsGenants || !FOptions.AutoriserSuppressionSubstituts)
      throw EErreurGroupeComposanteSubstituts(
          Format(Charger(RS_AjoutComposanteRefusePour), {e.Message()}));
    const std::vector<uint32_t> LGenants = g;
    // All the weeks are cleared before the component is placed again. The second placement forces
    // nothing, so a course still in the way leads to a refusal.
    ParSemaine(W, RS_AjoutComposanteSuppressionSubstitut, [&](const TypeDomaine& d) {
      const IPtr<IResultat> r = ServiceRequis<IServiceSubstitut>(FBase)->AnnulerOuSupprimer(
          LGenants, d, cacManuelle, 0, OOT_AnnulerSiErreur);
      if (r && r->EstErreur()) throw EErreurGroupeComposanteSubstituts();
    });
    ParSemaine(W, RS_AjoutComposanteRefuse,
               [&](const TypeDomaine& d) { PoserSurSubstitut(ACours, d, cForcerNon); });
  } catch (const EErreurComposanteGroupe&) {
    // A handler does not catch what another handler of the same try throws, so the refusals above
    // leave directly. This one concerns the first attempt: a refusal already in its final form is
    // not wrapped again.
    throw;
  } catch (const Exception& e) {
    throw EErreurGroupeComposanteSubstituts(
        Format(Charger(RS_AjoutComposanteRefusePour), {e.Message()}));
  }
}

void TAjoutAuxCours::CreerRelation(uint32_t ACours, GC AGenre, uint32_t ARessource,
                                   const TypeDomaine& W) {
  // The weeks already covered are taken out, so asking twice for the same weeks writes once and no
  // overlapping relation is added.
  const TypeDomaine LNouvelles = W - SemainesDansCours(FBase, ACours, AGenre, ARessource);
  if (LNouvelles.EstVide()) return;
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  TypeRelationCoursRessource r;
  t->ValeursParDefaut(r);
  const std::vector<uint32_t> LGroupe =
      t->ListerRelationsDuCoursEtRessource(ACours, GC::Groupe, FGroupe);
  // The group's first relation gives the fields not set below; where the group is not in the
  // course, as can happen with a father course, the defaults stand.
  if (!LGroupe.empty()) r = t->Article(LGroupe.front());
  // From here the copy stops being the group's: it is a new record, and the group name and the
  // mandatory mark must not pass to the component.
  r.Ident = 0;
  r.NumeroCours = ACours;
  r.GenreRessource = AGenre;
  r.NumeroRessource = ARessource;
  r.NomGroupe.clear();
  r.DomaineRelation = LNouvelles;
  r.RessourceObligatoire = false;
  ServiceRequis<IServiceCorrectionCoursDirect>(FBase)->DoCreerRelationCoursRessource_Corr(r);
}

// Acts on a son course only. The father takes the class, whether the component is that class or a
// part of it, within its own DomainePotentiel: W on weeks 1 to 20 and a father on 5 to 30 give 5
// to 20.
void TAjoutAuxCours::AjouterAuPere(uint32_t ACours, const TypeDomaine& W) {
  const TypeCours* x = FBase->XiCours()->TrouverArticle(ACours);
  if (!x || x->Parente != TypeParenteCours::CoursFils || x->NumeroCoursPere == 0) return;
  const uint32_t LPere = x->NumeroCoursPere;
  const TypeCours* p = FBase->XiCours()->TrouverArticle(LPere);
  if (!p) return;
  // For a part, its class stands in the father.
  const GC LGenre = GC::Classe;
  const uint32_t LRessource =
      FGenre == GC::Classe ? FComposante : FBase->XiPartieDeClasse()->GetNumeroClasse(FComposante);
  if (LRessource == 0) return;
  CreerRelation(LPere, LGenre, LRessource, W * p->DomainePotentiel);
}

TypeDomaine TAjoutAuxCours::SemainesDAbsence(uint32_t ACours, const TypeDomaine& W) {
  TypePlaceEtDuree p;
  FBase->XiCours()->GetPlaceEtDuree(ACours, p);
  p.Domaine = p.Domaine * W;
  if (p.Domaine.EstVide()) return {};
  IPtr<TAssociationCardinalDomaine> LSemaines = Nouveau<TAssociationCardinalDomaine>();
  if (!FBase->RequetesAbsenceRessource()->AbsencesSurPlaces(FGenre, FComposante, LSemaines.get(),
                                                            p))
    return {};
  TypeDomaine r;
  for (const TypeCardinalDomaine& x : LSemaines->Elements()) r = r + x.Domaine;
  return r * p.Domaine;
}

// Writes first and checks after, unlike ModeNormal: no analysis precedes the relations, and a
// refusal comes when all of them are written.
void TAjoutAuxCours::ModeDirect() {
  std::vector<uint32_t> LCours = FNormaux;
  LCours.insert(LCours.end(), FHistoriques.begin(), FHistoriques.end());
  for (uint32_t c : LCours) {
    const TypeDomaine W = SemainesDansCours(FBase, c, GC::Groupe, FGroupe);
    CreerRelation(c, FGenre, FComposante, W);
    AjouterAuPere(c, W);
  }
  // A substitute keeps the component out of the weeks it is absent.
  for (uint32_t c : FSubstituts) {
    const TypeDomaine W = SemainesDansCours(FBase, c, GC::Groupe, FGroupe);
    // With the group on weeks 1 to 10 and the component absent on 3 and 4, the relation covers
    // weeks 1, 2 and 5 to 10.
    CreerRelation(c, FGenre, FComposante, W - SemainesDAbsence(c, W));
  }
  // Runs once all the relations exist, so that an overlap between two courses of the group itself
  // can be seen as well. The substitute courses are not verified.
  VerifierApresDirect(LCours);
}

// The component's new courses against its other courses: an overlap is
// new only where one of them is a course of the group.
void TAjoutAuxCours::VerifierApresDirect(const std::vector<uint32_t>& ACours) {
  for (uint32_t c : ACours) {
    // The weeks are read after the writing and include those the component had before. A
    // Substituts verdict refuses even in test mode, as GeneSubstituts is not used here.
    switch (Analyser(c, SemainesDansCours(FBase, c, FGenre, FComposante))) {
      case TypeGeneAjout::Normaux:
        throw EErreurGroupeComposanteCoursNormaux(Charger(RS_AjoutComposanteCoursNormaux));
      case TypeGeneAjout::Substituts:
        throw EErreurGroupeComposanteSubstituts(Charger(RS_AjoutComposanteSubstituts));
      case TypeGeneAjout::Aucune:
        break;
    }
  }
}

// The steps of AjoutComposante.

void VerifierGenreComposante(TBaseXiSco* ABase, uint32_t AComposante, GC AGenre) {
  // This test must come first: the code below takes whatever is not a class for a class part.
  if (AGenre != GC::Classe && AGenre != GC::PartieDivision)
    throw EErreurGroupeComposanteMauvaisGenre();
  if (AGenre == GC::Classe)
    TCustomXi::VerifierArticleExiste(ABase->XiClasse(), AComposante, false);
  else
    TCustomXi::VerifierArticleExiste(ABase->XiPartieDeClasse(), AComposante, false);
}

void ListerLiees(TBaseXiSco* ABase, const TypeDateEffet& ADateEffetLiens, uint32_t AComposante,
                 GC AGenre, std::vector<TypeGenreRessourceEtNumero>& ALiees) {
  TypeListeGenreRessourceEtNumero LListe;
  ABase->RequetesRessource()->RessourcesLiees(ADateEffetLiens, AGenre, AComposante, true, true,
                                              false, false, LListe);
  // With this option on, a class part keeps only the classes it is linked with; its links with
  // other parts no longer count. For a class, linked parts are kept in either case.
  const bool LSansLiensParties = OptionsNebrix().LiensPossiblesDansCoursEtGroupe;
  for (const TypeGenreRessourceEtNumero& r : LListe) {
    if (r.Genre == AGenre && r.Numero == AComposante) continue;
    if (r.Genre != GC::Classe && r.Genre != GC::PartieDivision) continue;
    if (AGenre == GC::PartieDivision && LSansLiensParties && r.Genre != GC::Classe) continue;
    if (std::find(ALiees.begin(), ALiees.end(), r) == ALiees.end()) ALiees.push_back(r);
  }
}

void VerifierHorsDuGroupe(TBaseXiSco* ABase, uint32_t AGroupe, uint32_t AComposante, GC AGenre,
                          const std::vector<TypeGenreRessourceEtNumero>& ALiees) {
  TXiRelationGroupeComposante* tg = ABase->XiRelationGroupeComposante();
  if (tg->EstComposanteDuGroupe(AGroupe, AGenre, AComposante))
    throw EErreurGroupeComposanteDansGroupe();
  for (const TypeGenreRessourceEtNumero& r : ALiees)
    if (tg->EstComposanteDuGroupe(AGroupe, r.Genre, r.Numero))
      throw EErreurGroupeComposanteLieeGroupe();
  if (!ServiceRequis<IServiceIntegriteGAEV>(ABase)->ComposanteCompatibleGAEV(AGroupe, AGenre,
                                                                             AComposante))
    throw EErreurGroupeComposanteIncompatibleGAEV();
}

// The group that will hold the component: an addition never duplicates
// it (the duplication asked in its inactive form).
uint32_t GroupeDeLAjout(TBaseXiSco* ABase, const TypeDateEffet& ADateEffetAjout, uint32_t AGroupe,
                        const TOptionsAjoutComposante& AOptions) {
  TParametresAnnee* an = ABase->ParametresAnnee();
  if (!AOptions.Direct &&
      !EstDateEffetSurAnneeEntiere(ADateEffetAjout, an->GetPremiereDate(), an->GetDerniereDate()))
    (void)DuplicationNecessaire(ABase, AGroupe, ADateEffetAjout, false, {}, {});
  if (!ABase->XiGroupe()->ArticleExiste(AGroupe)) throw EErreurGroupeComposanteDuplicationGroupe();
  return AGroupe;
}

void PorterDansLesCours(TBaseXiSco* ABase, const TypeDateEffet& ADateEffetAjout, uint32_t AGroupe,
                        uint32_t AComposante, GC AGenre, const TOptionsAjoutComposante& AOptions) {
  if (AOptions.SansCours) return;
  TAjoutAuxCours a(ABase, ADateEffetAjout, AGroupe, AComposante, AGenre, AOptions);
  // Leaves before the guard is built, so the locked weeks are not touched for a group without
  // courses.
  if (a.AucunCours()) return;
  // No week is locked while the component joins the courses.
  TGardeSemainesVerrouillees LSemaines(ABase);
  if (AOptions.Direct)
    a.ModeDirect();
  else
    a.ModeNormal();
}

void EnregistrerComposante(TBaseXiSco* ABase, uint32_t AGroupe, uint32_t AComposante, GC AGenre) {
  uint32_t LCree = 0;
  // The relation is written first, since the component count and the level below must take the new
  // component into account.
  ServiceRequis<IServiceRelationGroupeComposante>(ABase)->Creer(AGroupe, AGenre, AComposante,
                                                                LCree);
  if (IPtr<IServiceModificationRessource> m = ServiceRecense<IServiceModificationRessource>(ABase))
    m->MarquerModifieeALaDateRessourceDuGenre(GroupeEx, AGroupe, {gmrKiv, gmrKivActualise},
                                              SemainesToutesCompositionGroupe());
  IPtr<IServiceGroupe> s = ServiceRequis<IServiceGroupe>(ABase);
  // A count of 1 means that this component is the first: the group's level is set then, and later
  // additions leave it alone.
  if (ABase->XiRelationGroupeComposante()->NombreComposantes(AGroupe) == 1)
    s->ModifierNiveau(AGroupe, ABase->RequetesGroupe()->NiveauDuGroupe(AGroupe));
  s->ActualiserGenreNotation(AGroupe);
  s->MettreAJourContratSiNecessaire(AGroupe);
}

}  // namespace

// ALiees is filled before the membership checks, so the caller can still read the linked resources
// after a refusal. The courses come before the group's own record, which is written only when none
// of them has refused.
uint32_t AjoutComposante(TBaseXiSco* ABase, const TypeDateEffet& ADateEffetAjout,
                         const TypeDateEffet& ADateEffetLiens, uint32_t AGroupe,
                         uint32_t AComposante, TypeGenreRessource AGenre,
                         const TOptionsAjoutComposante& AOptions,
                         std::vector<TypeGenreRessourceEtNumero>& ALiees) {
  ALiees.clear();
  VerifierGenreComposante(ABase, AComposante, AGenre);
  ListerLiees(ABase, ADateEffetLiens, AComposante, AGenre, ALiees);
  VerifierHorsDuGroupe(ABase, AGroupe, AComposante, AGenre, ALiees);
  const uint32_t LGroupe = GroupeDeLAjout(ABase, ADateEffetAjout, AGroupe, AOptions);
  PorterDansLesCours(ABase, ADateEffetAjout, LGroupe, AComposante, AGenre, AOptions);
  // A test has gone through the courses like a real run, relations included; only the record in
  // the group is left out. Nothing here undoes those relations.
  if (AOptions.Test) return LGroupe;
  EnregistrerComposante(ABase, LGroupe, AComposante, AGenre);
  return LGroupe;
}

// Answers true at the first grade dated outside the effect whose pupil was, on the day of the
// assessment, in a resource of AGardent, or failing that of AQuittent, and in no other class part
// of the group. Grades within the effect do not count.
bool DuplicationNecessaire(TBaseXiSco* ABase, uint32_t AGroupe, const TypeDateEffet& ADateEffet,
                           bool AActif, const std::vector<TypeGenreRessourceEtNumero>& AQuittent,
                           const std::vector<TypeGenreRessourceEtNumero>& AGardent) {
  if (!AActif) return false;
  TRequetesEleve* q = ABase->RequetesEleve();
  TXiRelationGroupeComposante* tg = ABase->XiRelationGroupeComposante();
  auto Dans = [&](uint32_t AEleve, const TypeGenreRessourceEtNumero& r, TDateTime ADate) {
    return q->EstEleveDansRessource(AEleve, r.Genre, r.Numero, ADate, ADate, TypeModeGAEV::mgTous);
  };
  // Also in a class part of the group outside AListe.
  auto DansAutrePartie = [&](uint32_t AEleve, const std::vector<TypeGenreRessourceEtNumero>& AListe,
                             TDateTime ADate) {
    for (uint32_t p : tg->ListerPartiesDuGroupe(AGroupe)) {
      const TypeGenreRessourceEtNumero r{GC::PartieDivision, p};
      if (std::find(AListe.begin(), AListe.end(), r) != AListe.end()) continue;
      if (Dans(AEleve, r, ADate)) return true;
    }
    return false;
  };
  // A bound of 0 is open: with start 0 and end 100, day 101 is outside and day 5 is not. With both
  // at 0 no date is outside, and the whole function answers false.
  auto HorsEffet = [&](TDateTime ADate) {
    if (ADateEffet.DebutDateEffet.Valeur != 0 && ADate.Valeur < ADateEffet.DebutDateEffet.Valeur)
      return true;
    return ADateEffet.FinDateEffet.Valeur != 0 && ADate.Valeur > ADateEffet.FinDateEffet.Valeur;
  };
  for (uint32_t LService : ABase->XiService()->ListerServicesDeGroupe(AGroupe))
    for (uint32_t d : ABase->XiDevoir()->DevoirsDuService(LService)) {
      const TDateTime LDate = ABase->XiDevoir()->DateDuDevoir(d);
      if (!HorsEffet(LDate)) continue;
      for (uint32_t n : ABase->XiNoteDEleve()->NotesDuDevoir(d)) {
        const uint32_t e = ABase->XiNoteDEleve()->Article(n).NumeroEleve;
        if (std::any_of(AGardent.begin(), AGardent.end(),
                        [&](const auto& r) { return Dans(e, r, LDate); })) {
          if (!DansAutrePartie(e, AGardent, LDate)) return true;
        } else if (std::any_of(AQuittent.begin(), AQuittent.end(),
                               [&](const auto& r) { return Dans(e, r, LDate); })) {
          if (!DansAutrePartie(e, AQuittent, LDate)) return true;
        }
      }
    }
  return false;
}

// The name 3A gives 3A_dd/mm/yyyy, then the same text followed by _1, _2 and so on while AEstPris
// answers true. The loop has no limit of its own, so AEstPris must end by answering false.
UString NomGroupeHistorique(UStringView ANom, TDateTime ADate,
                            const std::function<bool(const UString&)>& AEstPris) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(ADate.Valeur, a, m, j);
  char LDate[16];
  std::snprintf(LDate, sizeof LDate, "%02d/%02d/%04d", int(j), int(m), int(a));
  const UString LBase = UString(ANom) + u"_" + U(LDate);
  UString r = LBase;
  for (int32_t i = 1; AEstPris(r); ++i) r = LBase + u"_" + U(std::to_string(i));
  return r;
}

// The existing number becomes the historical group under a dated name, and the new record takes
// the original names. What refers to AGroupe stays with it unless it is moved below. Returns 0
// when the group does not exist.
uint32_t DupliquerGroupePourHistorique(TBaseXiSco* ABase, uint32_t AGroupe, bool ACopierComposantes,
                                       bool ADeplacerNotation) {
  TXiGroupe* t = ABase->XiGroupe();
  const TypeGroupe* x = t->TrouverArticle(AGroupe);
  if (!x) return 0;
  // A copy taken before the renaming: CreerSurModele needs the original names, which the record
  // itself is about to lose.
  TypeGroupe LModele = *x;
  const TDateTime LAujourdhui = AujourdhuiModele();
  auto KIVPris = [&](const UString& n) { return t->ChercherParNomKIV(n) != 0; };
  auto MALVEROPris = [&](const UString& n) { return t->ChercherParNomMALVERO(n) != 0; };
  UString LKIV, LMALVERO;
  // Two names equal apart from case must stay equal, so one dated name is sought that is free in
  // both; otherwise each name is settled on its own.
  if (MinusculesLocale(LModele.NomKIV) == MinusculesLocale(LModele.NomMALVERO)) {
    LKIV = NomGroupeHistorique(LModele.NomKIV, LAujourdhui,
                               [&](const UString& n) { return KIVPris(n) || MALVEROPris(n); });
    LMALVERO = LKIV;
  } else {
    LKIV = NomGroupeHistorique(LModele.NomKIV, LAujourdhui, KIVPris);
    LMALVERO = NomGroupeHistorique(LModele.NomMALVERO, LAujourdhui, MALVEROPris);
  }
  IPtr<IServiceGroupe> s = ServiceRequis<IServiceGroupe>(ABase);
  // Renaming comes before the creation, so that the original names are free when the new group
  // takes them.
  s->ModifierNomsKIVetMALVERO(AGroupe, LKIV, LMALVERO);
  uint32_t LNouveau = 0;
  s->CreerSurModele(LModele, LNouveau);
  if (ACopierComposantes) {
    IPtr<IServiceRelationGroupeComposante> c =
        ServiceRequis<IServiceRelationGroupeComposante>(ABase);
    for (const TypeGenreRessourceEtNumero& r :
         ABase->XiRelationGroupeComposante()->ListeComposantesDuGroupe(AGroupe)) {
      uint32_t n = 0;
      c->Creer(LNouveau, r.Genre, r.Numero, n);
    }
  }
  constexpr auto A = OOT_AnnulerSiErreur;
  if (ADeplacerNotation) {
    if (const std::vector<uint32_t> l = ServicesSansLeursFils(
            ABase, ArticlesDontChampVaut(ABase->XiService(), u"NumeroGroupe", AGroupe));
        !l.empty())
      ServiceRequis<IServiceService>(ABase)->ModifierGroupeTableau(l, LNouveau, A);
    if (const std::vector<uint32_t> l = ABase->XiEvaluation()->ListerEvaluationsDeRessource(
            TypeGenreRessource::Groupe, AGroupe);
        !l.empty())
      ServiceRequis<IServiceEvaluation>(ABase)->ModifierGroupeTableau(l, LNouveau, A);
  }
  // The correspondences move whatever the two flags say: they are found by the group's identifier,
  // and the new group now stands in its place.
  if (const std::vector<uint32_t> l =
          ABase->XiCorrespondance()->ListerParRessource(GroupeKiV, t->GetIdent(AGroupe));
      !l.empty())
    ServiceRequis<IServiceCorrespondance>(ABase)->ModifierIdentQRVTableau(l, t->GetIdent(LNouveau),
                                                                          A);
  return LNouveau;
}

UString NomPartieLibre(TBaseXiSco* ABase, uint32_t APartition, UStringView ANom,
                       uint32_t ANumeroDepart) {
  TXiPartieDeClasse* t = ABase->XiPartieDeClasse();
  if (t->ChercherPartieParNom(APartition, ANom) == 0) return UString(ANom);
  // Past two digits the numbered form is the name marked in error.
  for (uint32_t i = ANumeroDepart + 1;; ++i) {
    const UString r = FormaterNomNumerote(ANom, 16, i, 2);
    // With ANumeroDepart at 1 the first number tried is 2. The test on 99 bounds the loop: past it
    // the form is returned without being looked up, so the result may not be a free name.
    if (i > 99 || t->ChercherPartieParNom(APartition, r) == 0) return r;
  }
}

UString NomPartitionLibre(TBaseXiSco* ABase, uint32_t AClasse, UStringView ANom,
                          uint32_t& ACompteur) {
  TXiPartition* t = ABase->XiPartition();
  if (t->ChercherPartitionParNom(AClasse, ANom) == 0) return UString(ANom);
  for (;;) {
    // ACompteur belongs to the caller and keeps its value between calls: left at 3, the next
    // search starts with 4, so numbers already tried are not tried again.
    const UString r = FormaterNomNumerote(ANom, 12, ++ACompteur, 2);
    if (ACompteur > 99 || t->ChercherPartitionParNom(AClasse, r) == 0) return r;
  }
}

}  // namespace tessaron
