// The infirmary visits' service of a base (IServicePassageInfirmerie). The
// grid entry, for the pupils the analysis lets through, removes when one of
// them has a visit at the clicked place (deleted at its first place, cut at
// a later one) and otherwise adds: the visit of the same course just before
// or after is extended, two are merged, or a visit is made from the place to
// the end of the pupil's course. The whole entry is undone when one pupil
// fails. A confidential visit is never published: publishing it is refused,
// a whole record that asks for both is written unpublished. Deleting a visit
// takes its symptoms, acts and dossier elements with it. Visits are health
// data: no journal line names them. Rights are checked at dispatch. Main
// thread only.
#include <algorithm>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/services/InterfaceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_ElementDossier.h"
#include "school/interfaces/life/ServiceSco_PassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_RelationActeMedicalPassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_RelationSymptomeMedicalPassageInfirmerie.h"
#include "school/life/SaisieGrilleAbsence.h"
#include "school/model/life/DatesVieScolaire.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/life/RequetesPassageInfirmerie.h"
#include "school/queries/timetable/RequetesCoursDEleve.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace service_passage_infirmerie {

// Field changes, links and deletions of visits are entries of a declaration, with hooks that run
// before the write or replace it; the grid entry and the purge are methods of a class. Those
// methods read from tables and queries but change visits through the declared service, so its
// hooks, such as the clean-up before a deletion, apply to them too. The grid entry opens a
// transaction, has the pupils analysed, chooses once between removing and adding, then treats the
// pupils one by one.
TS_RESOURCESTRING(RS_PassageConfidentielNonPubliable,
                  u"Un passage à l'infirmerie confidentiel ne peut pas être publié");

constexpr auto& Passages = TableSco<&TBaseXiSco::XiPassageInfirmerie>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Symptomes = TableSco<&TBaseXiSco::XiSymptomeMedical>;
constexpr auto& Actes = TableSco<&TBaseXiSco::XiActeMedical>;
constexpr auto& TypesIntervention = TableSco<&TBaseXiSco::XiTypeInterventionInfirmerie>;
constexpr auto& Issues = TableSco<&TBaseXiSco::XiIssueInterventionInfirmerie>;

// The hand-written methods use this to come back through the declared operations. Writing to the
// table instead would bypass the publication rule and the clean-up of linked rows.
IPtr<IServicePassageInfirmerie> Service(TBaseXiSco* B) {
  return ServiceRequis<IServicePassageInfirmerie>(B);
}

// Valid only in hooks whose call carries a visit's record. It returns a reference so that a hook
// can correct the record before it is written.
TypePassageInfirmerie& Passage(TAppelDeclare& a) {
  return *static_cast<TypePassageInfirmerie*>(a.Enregistrement);
}

// A view of the call's own array, not a copy: use it only during the call. ANom must be the
// parameter's exact name in the interface.
std::span<const uint32_t> Numeros(TAppelDeclare& a, const char16_t* ANom) {
  return SpanDeTableauOuvert<const uint32_t>(a.Parametre(ANom));
}

// --- Publication and confidentiality.

void RefuserPublicationConfidentielle(TAppelDeclare& a) {
  // Relies on the record already holding the requested value. Only the pair is refused, so
  // withdrawing the publication of a confidential visit still goes through.
  const TypePassageInfirmerie& p = Passage(a);
  if (p.Confidentiel && p.PublicationWeb)
    throw EArgumentInvalide(Charger(RS_PassageConfidentielNonPubliable));
}

// Making a visit confidential unpublishes it; so does a whole record that
// asks for both.
void DepublierSiConfidentiel(TAppelDeclare& a) {
  TypePassageInfirmerie& p = Passage(a);
  // Works one way: lifting confidentiality later does not publish the visit again.
  if (p.Confidentiel) p.PublicationWeb = false;
}

// --- Symptoms and acts of a visit: a link made when the visit has none
// with that symptom (act), undone when it has one.

// How a visit is linked to one kind of item: its link with an item (0 when
// none), the link's creation and deletion.
template <class TTable, class TService>
struct TLiensPassage {
  using TServiceLiens = TService;
  // Pointers to members let one pair of templates serve both tables, although their method names
  // differ.
  TTable* (TBaseXiSco::*Table)() const;
  uint32_t (TTable::*Trouver)(uint32_t APassage, uint32_t AItem);
  void (TService::*Creer)(uint32_t APassage, uint32_t AItem, uint32_t& ANumeroCree);
  void (TService::*Supprimer)(uint32_t ALien);
  // Name of the call's parameter that holds the item numbers, as read by Numeros.
  const char16_t* Parametre;
};

// The object is itself the template argument of Lier and Delier, so each instance is a plain
// function with the hook's signature and needs no captured state. That requires an object with
// static storage, as here.
const TLiensPassage<TXiRelationSymptomeMedicalPassageInfirmerie,
                    IServiceRelationSymptomeMedicalPassageInfirmerie>
    KSymptomes{
        &TBaseXiSco::XiRelationSymptomeMedicalPassageInfirmerie,
        &TXiRelationSymptomeMedicalPassageInfirmerie::TrouverParPassageEtSymptome,
        &IServiceRelationSymptomeMedicalPassageInfirmerie::CreerSymptomeMedicalPassageInfirmerie,
        &IServiceRelationSymptomeMedicalPassageInfirmerie::
            SupprimerSymptomeMedicalPassageInfirmerie,
        u"ANumerosSymptomes"};
// Table, search, creation, deletion and parameter must all concern acts; the types catch a mixed
// table or service, but not a wrong parameter name.
const TLiensPassage<TXiRelationActeMedicalPassageInfirmerie,
                    IServiceRelationActeMedicalPassageInfirmerie>
    KActes{&TBaseXiSco::XiRelationActeMedicalPassageInfirmerie,
           &TXiRelationActeMedicalPassageInfirmerie::TrouverParPassageEtActe,
           &IServiceRelationActeMedicalPassageInfirmerie::CreerActeMedicalPassageInfirmerie,
           &IServiceRelationActeMedicalPassageInfirmerie::SupprimerActeMedicalPassageInfirmerie,
           u"ANumerosActes"};

template <const auto& ALiens>
void Lier(TAppelDeclare& a) {
  auto* t = (a.Base->*ALiens.Table)();
  // decltype of the template argument is a reference to const, which has no nested types;
  // remove_cvref_t gives back the struct so that TServiceLiens can be named.
  auto s = ServiceRequis<typename std::remove_cvref_t<decltype(ALiens)>::TServiceLiens>(a.Base);
  for (uint32_t n : Numeros(a, ALiens.Parametre)) {
    // The search is made again for each number, so an item given twice, such as 7 and 7, is linked
    // on the first pass and found on the second.
    if ((t->*ALiens.Trouver)(a.Numero, n)) continue;
    // The creation needs somewhere to put the new link's number; nothing here uses it.
    uint32_t LCree = 0;
    ((*s).*ALiens.Creer)(a.Numero, n, LCree);
  }
}

template <const auto& ALiens>
void Delier(TAppelDeclare& a) {
  auto* t = (a.Base->*ALiens.Table)();
  auto s = ServiceRequis<typename std::remove_cvref_t<decltype(ALiens)>::TServiceLiens>(a.Base);
  // A search that gives 0 means there is no link, and the item is passed over without error.
  for (uint32_t n : Numeros(a, ALiens.Parametre))
    if (const uint32_t r = (t->*ALiens.Trouver)(a.Numero, n)) ((*s).*ALiens.Supprimer)(r);
}

// --- Deletion: the symptoms, the acts and the dossier elements that refer
// to the visit go first (the elements' table would refuse the deletion).

void SupprimerSymptomesDuPassage(TBaseXiSco* B, uint32_t APassage) {
  const std::vector<uint32_t> L =
      B->XiRelationSymptomeMedicalPassageInfirmerie()->ListerParPassage(APassage);
  // No symptoms, no service needed: a visit without any can be deleted even where that service is
  // absent.
  if (L.empty()) return;
  // The batch is undone as a whole on error, and LeverSiErreur passes the failure on, which stops
  // the visit's deletion before its own row is touched.
  LeverSiErreur(ServiceRequis<IServiceRelationSymptomeMedicalPassageInfirmerie>(B)
                    ->SupprimerTableauPassageSymptomes(L, OOT_AnnulerSiErreur));
}

void SupprimerActesDuPassage(TBaseXiSco* B, uint32_t APassage) {
  const std::vector<uint32_t> L =
      B->XiRelationActeMedicalPassageInfirmerie()->ListerParPassage(APassage);
  if (L.empty()) return;
  LeverSiErreur(
      ServiceRequis<IServiceRelationActeMedicalPassageInfirmerie>(B)->SupprimerTableauPassageActes(
          L, OOT_AnnulerSiErreur));
}

void SupprimerElementsDossierDuPassage(TBaseXiSco* B, uint32_t APassage) {
  // Elements are found by number and kind together, since the number alone could match an element
  // that refers to something else.
  const std::vector<uint32_t> L =
      B->XiElementDossier()->ListerParElement(APassage, GE_PassageInfirmerie);
  if (L.empty()) return;
  LeverSiErreur(ServiceRequis<IServiceElementDossier>(B)->SupprimerTableau(L, OOT_AnnulerSiErreur));
}

// Shared by the single and the table deletion, and so reached by the grid entry and the purge as
// well. A new table that refers to visits needs its step here.
void AvantSuppression(TAppelDeclare& a) {
  SupprimerSymptomesDuPassage(a.Base, a.Numero);
  SupprimerActesDuPassage(a.Base, a.Numero);
  SupprimerElementsDossierDuPassage(a.Base, a.Numero);
}

// --- The hand-written operations: the grid entry and the purge.

class TMethodesPassageInfirmerie : public TObjetInterfacable,
                                   public TNonApplicable_IServicePassageInfirmerie {
 public:
  TS_CLASSE(TMethodesPassageInfirmerie, TObjetInterfacable)
  TS_INTERFACES(IServicePassageInfirmerie)
  explicit TMethodesPassageInfirmerie(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // The two operations the declaration cannot express; TNonApplicable_IServicePassageInfirmerie
  // stands in for the interface's other methods.
  void GererSaisiePourLesEleves(std::span<const uint32_t> ATableauEleves, uint32_t APlace,
                                uint32_t APlaceFinTheorique) override;
  void SupprimerTousLesPassagesInfirmerieDePlusDUnAn() override;

 private:
  // The steps for one pupil open no transaction of their own and rely on the one held by
  // GererSaisiePourLesEleves.
  void EnleverSaisie(uint32_t AEleve, uint32_t APlace);
  void AjouterSaisie(uint32_t AEleve, uint32_t APlace);
  // The pupil's visit at APlace, kept only when the pupil's course there is
  // ACours.
  uint32_t VoisinDuCours(uint32_t AEleve, uint32_t APlace, uint32_t ACours);
  // True means that the entry is done and no visit must be created.
  bool EtendreVoisins(uint32_t AEleve, uint32_t APlace, uint32_t ACours);
  bool RecouvrirPassageDuCours(uint32_t AEleve, uint32_t ACours, TDateTime ADebut, TDateTime AFin);
  // The last argument chooses the moment: false for the start of the place, true in Fin for its
  // end.
  TDateTime Debut(uint32_t APlace) const {
    return B->RequetesPlaces()->DateHeureDePlaceAbsolue(static_cast<int32_t>(APlace), false);
  }
  TDateTime Fin(uint32_t APlace) const {
    return B->RequetesPlaces()->DateHeureDePlaceAbsolue(static_cast<int32_t>(APlace), true);
  }
  // Zero when the pupil has no course at that place.
  uint32_t CoursA(uint32_t AEleve, uint32_t APlace) const {
    return B->RequetesCoursDEleve()->CoursDEleveAPlace(AEleve, static_cast<int32_t>(APlace));
  }
  // Zero when no visit covers the place; callers test this before reading the visit.
  uint32_t PassageA(uint32_t AEleve, uint32_t APlace) const {
    return B->RequetesPassageInfirmerie()->PassageDEleveALaPlace(AEleve,
                                                                 static_cast<int32_t>(APlace));
  }
  // Gives a reference to the table's article, so a caller that goes on to change the visit should
  // take a copy first, as EnleverSaisie does.
  const TypePassageInfirmerie& Lire(uint32_t APassage) const {
    return B->XiPassageInfirmerie()->Article(APassage);
  }

  // Not owned: the base must outlive this object.
  TBaseXiSco* B;
};

void TMethodesPassageInfirmerie::GererSaisiePourLesEleves(std::span<const uint32_t> ATableauEleves,
                                                          uint32_t APlace,
                                                          uint32_t APlaceFinTheorique) {
  // Opened before the analysis so that reading, deciding and writing form one unit. Any exit
  // before Valider, by return or exception, leaves the entry unvalidated.
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  // A missing or earlier end falls back to the clicked place: for place 20, an end of 0 or 18
  // gives 20, while 23 stays 23. The result only bounds the analysis; the length of a visit comes
  // from the course.
  const uint32_t LFin =
      APlaceFinTheorique == 0 || APlaceFinTheorique < APlace ? APlace : APlaceFinTheorique;
  TUtilitaireScoSaisieGrilleAbsenceEleve LAnalyse(B, ATableauEleves, TR_Infirmerie, APlace, LFin);
  LAnalyse.Analyse();
  if (!LAnalyse.DesElevesPeuventEtreTraites()) return;
  const std::vector<uint32_t> L = LAnalyse.ElevesATraiter();
  // Decided once, before any change. If pupils 1 and 2 are treated and only 1 has a visit, both
  // take the removal path and 2 is left alone. Testing inside the loop would find no visit left
  // after pupil 1 and add one for pupil 2.
  const bool LRetrait =
      B->RequetesPassageInfirmerie()->AUnPassageALaPlace(L, static_cast<int32_t>(APlace));
  for (uint32_t e : L) {
    // Checked before the pupil's first write; a failure leaves the loop before Valider and so
    // undoes the pupils already treated.
    TCustomXi::VerifierArticleExiste(B->XiEleve(), e, false);
    if (LRetrait)
      EnleverSaisie(e, APlace);
    else
      AjouterSaisie(e, APlace);
  }
  // Reached only when every pupil in the list went through.
  LPortee.Valider();
}

// Deleted at its first place, cut where a later place starts; a place before
// its departure moves the departure.
void TMethodesPassageInfirmerie::EnleverSaisie(uint32_t AEleve, uint32_t APlace) {
  const uint32_t V = PassageA(AEleve, APlace);
  // Normal for a pupil in a group where only others have a visit at this place.
  if (!V) return;
  // A copy, because the calls below change or delete the row it was read from.
  const TypePassageInfirmerie v = Lire(V);
  const TDateTime c = Debut(APlace);
  // Times are compared as whole milliseconds: a TDateTime holds a floating-point value, and two
  // computations of the same moment may differ in the last digits.
  const int64_t LClic = MillisecondesVieScolaire(c);
  const int64_t LDepart = MillisecondesVieScolaire(v.HeureDepart);
  // For a visit from 9:00 to 11:00, a place starting at 9:00 deletes it and one starting at 10:00
  // ends it at 10:00. For a visit from 8:45, a place starting at 8:30 sets the departure to 8:30.
  // A place that starts at or after the return changes nothing.
  if (LClic == LDepart)
    Service(B)->Supprimer(V);
  else if (LClic < LDepart)
    Service(B)->ModifierHeureDepart(V, c);
  else if (LClic < MillisecondesVieScolaire(v.HeureRetour))
    Service(B)->ModifierHeureRetour(V, c);
}

uint32_t TMethodesPassageInfirmerie::VoisinDuCours(uint32_t AEleve, uint32_t APlace,
                                                   uint32_t ACours) {
  // The course is looked up only when there is a visit. ACours must not be 0, or a visit at a
  // place without a course would count as a neighbour; AjouterSaisie ensures this.
  const uint32_t v = PassageA(AEleve, APlace);
  return v && CoursA(AEleve, APlace) == ACours ? v : 0;
}

// The visits of the same course just before and just after the place; true
// when one of them took the place.
bool TMethodesPassageInfirmerie::EtendreVoisins(uint32_t AEleve, uint32_t APlace, uint32_t ACours) {
  // At least 1, because the two remainders below would otherwise divide by zero.
  const uint32_t ppj = std::max<uint32_t>(B->ParametresGrille()->GetPlacesParJour(), 1);
  // Places are numbered from 0 across the days: with 10 places a day, 20 opens a day and 29 closes
  // it.
  const bool LPremiere = APlace % ppj == 0;
  const bool LDerniere = (APlace + 1) % ppj == 0;
  uint32_t LAvant = 0, LApres = 0;
  // The first place of a day does not look back into the day before, unless it counts as an
  // afternoon place. Place 0 is excluded first, because APlace - 1 would wrap round to the largest
  // unsigned value.
  if (APlace != 0 &&
      (!LPremiere || B->RequetesPlaces()->EstPlaceApresMidi(static_cast<int32_t>(APlace))))
    LAvant = VoisinDuCours(AEleve, APlace - 1, ACours);
  // The last place of a day never looks ahead, so a visit is not extended into the next day from
  // here.
  if (!LDerniere) LApres = VoisinDuCours(AEleve, APlace + 1, ACours);
  IPtr<IServicePassageInfirmerie> s = Service(B);
  if (LAvant && LApres) {
    // Visits from 9:00 to 10:00 and from 11:00 to 12:00 around the place become one from 9:00 to
    // 12:00. The later return must be read before the later visit is deleted; the earlier visit
    // keeps its number.
    s->ModifierHeureRetour(LAvant, Lire(LApres).HeureRetour);
    s->Supprimer(LApres);
  } else if (LAvant) {
    // Only the return moves, to the end of the clicked place and not to the end of the course.
    s->ModifierHeureRetour(LAvant, Fin(APlace));
  } else if (LApres) {
    // Only the departure moves, back to the start of the clicked place.
    s->ModifierHeureDepart(LApres, Debut(APlace));
  }
  return LAvant || LApres;
}

// The first of the pupil's visits over the span, when it belongs to the
// course, takes the span; the others over it go.
bool TMethodesPassageInfirmerie::RecouvrirPassageDuCours(uint32_t AEleve, uint32_t ACours,
                                                         TDateTime ADebut, TDateTime AFin) {
  std::vector<uint32_t> L = B->XiPassageInfirmerie()->ListerDEleveEntreDates(AEleve, ADebut, AFin);
  // The empty test must come first, since front() is undefined on an empty vector. On false
  // nothing has been written and the caller creates a visit instead.
  if (L.empty() || B->RequetesPassageInfirmerie()->CoursDuPassage(L.front()) != ACours)
    return false;
  IPtr<IServicePassageInfirmerie> s = Service(B);
  // The kept visit takes exactly the new span, so it may become shorter as well as longer.
  s->ModifierHeureDepart(L.front(), ADebut);
  s->ModifierHeureRetour(L.front(), AFin);
  // Takes the kept visit out of the list, or the deletion below would remove it too. With visits
  // 5, 8 and 9, visit 5 takes the span while 8 and 9 go.
  L.erase(L.begin());
  if (!L.empty()) LeverSiErreur(s->SupprimerTableau(L, OOT_AnnulerSiErreur));
  return true;
}

// Tries three ways in order: extend a neighbour, reuse a visit already over the span, then create
// one. The order matters, since creating first would leave two visits side by side in one course.
void TMethodesPassageInfirmerie::AjouterSaisie(uint32_t AEleve, uint32_t APlace) {
  // Zero when there is no course: both reuse steps are then skipped and a new visit is made.
  const uint32_t K = CoursA(AEleve, APlace);
  if (K && EtendreVoisins(AEleve, APlace, K)) return;
  // The query fills all three variables, but only N, the number of places left, is used here.
  uint32_t LCours = 0, N = 1;
  int32_t LSemaine = 0;
  B->RequetesPassageInfirmerie()->CoursEtDureeRestanteALaPlace(AEleve, static_cast<int32_t>(APlace),
                                                               LCours, N, LSemaine);
  const TDateTime d = Debut(APlace);
  // The duration must be in the unit of TDateTime's value, as it is added to it directly. With
  // places of 30 minutes, a start at 9:00 and N = 2 end the visit at 10:00.
  const TDateTime f(d.Valeur + static_cast<double>(B->ParametresGrille()->DureeDePlaces(N)));
  if (K && RecouvrirPassageDuCours(AEleve, K, d, f)) return;
  TypePassageInfirmerie r;
  // Defaults go in before the fields below, so that they cannot overwrite them.
  B->XiPassageInfirmerie()->ValeursParDefaut(r);
  r.NumeroEleve = AEleve;
  r.HeureDepart = d;
  r.HeureRetour = f;
  uint32_t LCree = 0;
  // Goes through the declared creation, whose hook applies the confidentiality rule to the
  // defaults as well. The new number is not needed.
  Service(B)->CreerSurModele(r, LCree);
}

void TMethodesPassageInfirmerie::SupprimerTousLesPassagesInfirmerieDePlusDUnAn() {
  std::vector<uint32_t> L = B->XiPassageInfirmerie()->ListerAvantUnAn();
  // unique removes only neighbouring duplicates, hence the sort: 5, 3, 5 becomes 3, 5, 5 and then
  // 3, 5. Each visit is then deleted once.
  std::sort(L.begin(), L.end());
  L.erase(std::unique(L.begin(), L.end()), L.end());
  // Unlike the other batches this one continues after an error, so a visit that cannot be deleted
  // does not hold back the rest. The result is not read, so the caller learns nothing of such
  // failures from it.
  if (!L.empty()) Service(B)->SupprimerTableau(L, OOT_ContinuerSiErreur);
}

}  // namespace service_passage_infirmerie

const TDeclarationService& DeclarationServicePassageInfirmerie() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_passage_infirmerie;
  // For a change that writes one field and needs no hook; a field with a rule, such as
  // Confidentiel, gets a full entry instead.
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Champ = AChamp, .ControlerParDefaut = false};
  };
  // For an operation whose hook does all the work in place of a field's write, as with the links
  // to symptoms and acts.
  auto Propre = [](const char16_t* AMethode, THookDeclare AHook) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .ControlerParDefaut = false,
                              .Remplacer = std::move(AHook)};
  };
  // Publishing refuses a confidential visit, while the operations that can set Confidentiel
  // unpublish it instead; a new operation that writes either field needs the matching hook. The
  // companion's link admits 0, so that the companion can be cleared. The grid entry is listed only
  // among the links, for the check on its pupils, because its body is in the object made by
  // MethodesPropres.
  static const TDeclarationService d{
      .Nom = u"TServicePassageInfirmerie",
      .Interface = IServicePassageInfirmerie::IID,
      .Table = &Passages,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &DepublierSiConfidentiel},
                     {.Methode = u"ModifierSurModele",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false,
                      .Avant = &DepublierSiConfidentiel},
                     Champ(u"ModifierHeureDepart", u"HeureDepart"),
                     Champ(u"ModifierHeureRetour", u"HeureRetour"),
                     Champ(u"ModifierAccompagnateur", u"NumeroAccompagnateur"),
                     Champ(u"ModifierCommentaire", u"Commentaire"),
                     Champ(u"ModifierHorsCours", u"HorsCours"),
                     Propre(u"AjouterSymptomesMedicaux", &Lier<KSymptomes>),
                     Propre(u"SupprimerSymptomesMedicaux", &Delier<KSymptomes>),
                     Propre(u"AjouterActesMedicaux", &Lier<KActes>),
                     Propre(u"SupprimerActesMedicaux", &Delier<KActes>),
                     Champ(u"ModifierTypeIntervention", u"NumeroTypeIntervention"),
                     Champ(u"ModifierIssueIntervention", u"NumeroIssueIntervention"),
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &AvantSuppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &AvantSuppression},
                     Champ(u"ModifierConfidentialiteCommentaireInfirmerie",
                           u"CommentaireConfidentiel"),
                     {.Methode = u"ModifierPublicationWeb",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Avant = &RefuserPublicationConfidentielle},
                     {.Methode = u"ModifierConfidentialiteInfirmerie",
                      .Genre = Modification,
                      .Champ = u"Confidentiel",
                      .Avant = &DepublierSiConfidentiel}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"APassageInfirmerie",
                 .Table = &Passages,
                 .Enregistrement = true},
                {.Methode = u"ModifierSurModele",
                 .Parametre = u"APassageInfirmerie",
                 .Table = &Passages,
                 .Enregistrement = true},
                {u"GererSaisiePourLesEleves", u"ATableauEleves.Elements", &Eleves},
                {u"ModifierAccompagnateur", u"ANumeroAccompagnateur", &Eleves, ZeroOuExistant},
                {u"AjouterSymptomesMedicaux", u"ANumerosSymptomes.Elements", &Symptomes},
                {u"SupprimerSymptomesMedicaux", u"ANumerosSymptomes.Elements", &Symptomes},
                {u"AjouterActesMedicaux", u"ANumerosActes.Elements", &Actes},
                {u"SupprimerActesMedicaux", u"ANumerosActes.Elements", &Actes},
                {u"ModifierTypeIntervention", u"ANumeroTypeIntervention", &TypesIntervention},
                {u"ModifierIssueIntervention", u"ANumeroIssueIntervention", &Issues}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesPassageInfirmerie>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePassageInfirmerie);

}  // namespace tessaron
