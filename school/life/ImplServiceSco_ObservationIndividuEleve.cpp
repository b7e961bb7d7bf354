// The pupils' observations (IServiceObservationIndividuEleve). A pupil has
// at most one notebook default a day: a second one, or a default moved to
// a day without one, is left undone without failing (a creation answers
// 0); a default at midnight takes the start of the day's first place. A
// deletion takes the convocation events that show the observation, all
// or nothing. A teacher's or staff member's connection enters defaults as
// itself and withdraws only those it entered that the family has not seen,
// whatever author or administrator flag it sends. Main thread only.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_ConvocationVieScolaireEvenement.h"
#include "school/interfaces/life/ServiceSco_ObservationIndividuEleve.h"
#include "school/life/AuteurDeclare.h"
#include "school/model/life/TableSco_ConvocationVieScolaire.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_Observation.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "service/base/ResultatBase.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace service_observation_eleve {

// Guards the pupils' observations with hooks on the declared operations and adds bulk methods for
// notebook defaults. The bulk methods of TMethodesObservationEleve do not write to the table: they
// build a model or choose the numbers, then call the service again, so that AvantCreation and
// SupprimerConvocations run for them too. The rule on defaults thus sits in one place,
// DefautDeCarnetAdmis, used by creation and modification alike. The author of a bulk call is
// settled by AuteurDeLAppel before a model is filled or a right is tested.
TS_RESOURCESTRING(
    RS_UnDefautConserve,
    u"1 défaut de carnet n'a pas été supprimé car il a été saisi par une autre personne");
// Used from two kept defaults upwards, with the count in place of %d; a single one has its own
// text above.
TS_RESOURCESTRING(
    RS_DefautsConserves,
    u"%d défauts de carnet n'ont pas été supprimés car ils ont été saisi par une autre "
    u"personne");

constexpr auto& ObservationsEleves = TableSco<&TBaseXiSco::XiObservationIndividuEleve>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Punitions = TableSco<&TBaseXiSco::XiPunition>;

// The whole part of the value is the day and the fraction is the time, so 45000.75 (18:00) becomes
// 45000, midnight of the same day.
TDateTime Jour(TDateTime ADate) {
  return std::floor(ADate.Valeur);
}

// The notebook-default check of R, the observation ANumero for a
// modification (0 for a creation): false leaves the operation undone. An
// accepted creation at midnight takes the start of the first place.
bool DefautDeCarnetAdmis(TBaseXiSco* B, TypeObservationIndividuEleve& r, uint32_t ANumero) {
  // Observations of another kind are accepted at once and left unchanged; what follows concerns
  // notebook defaults only.
  if (B->XiObservation()->GetGenreObservation(r.NumeroObservation) != OVS_DefautCarnet) return true;
  const uint32_t LDuJour =
      B->XiObservationIndividuEleve()->PremierDefautDeCarnet(r.NumeroEleve, r.DTObservation);
  // Suppose the pupil's first default that day is 12. A creation is refused, a modification of 12
  // passes, and one of 15 is refused. If the day has none, LDuJour is 0: a creation passes, and a
  // modification is refused, since its own number is not 0.
  if (ANumero == 0 ? LDuJour != 0 : LDuJour != ANumero) return false;
  // A value equal to its own day has no time part. With a first place starting at 8:00, 45000.0
  // becomes about 45000.333, while 45000.5 is kept. The reference carries the change back to the
  // caller's record.
  if (ANumero == 0 && Jour(r.DTObservation) == r.DTObservation.Valeur)
    r.DTObservation = r.DTObservation + B->XiLibelleHoraire()->GetHeure(H_Debut, 0);
  return true;
}

// Edits the pending record in place, so the cleared punishment, the imposed author and the shifted
// time are what gets stored.
void AvantCreation(TAppelDeclare& a) {
  auto& r = *static_cast<TypeObservationIndividuEleve*>(a.Enregistrement);
  // A new observation starts without a punishment, whatever the model says; the link is set
  // afterwards through ModifierPunition or its array form.
  r.NumeroPunition = 0;
  ImposerAuteurDuModele<TypeObservationIndividuEleve>(a);
  a.Ignorer = !DefautDeCarnetAdmis(a.Base, r, 0);
}

void AvantModification(TAppelDeclare& a) {
  // The check takes a record it may alter, so it is given a copy and the pending record stays as
  // sent. Only the verdict is used.
  TypeObservationIndividuEleve r = *static_cast<TypeObservationIndividuEleve*>(a.Enregistrement);
  a.Ignorer = !DefautDeCarnetAdmis(a.Base, r, a.Numero);
}

void SupprimerConvocations(TAppelDeclare& a) {
  // The kind is passed with the number, so that the search is limited to events that stand for an
  // observation.
  const std::vector<uint32_t> l =
      a.Base->XiConvocationVieScolaireEvenement()->ListerParEvenement(a.Numero, CVS_Observation);
  if (!l.empty())
    ServiceRequis<IServiceConvocationVieScolaireEvenement>(a.Base)->SupprimerTableauEvenementVS(
        l, OOT_AnnulerSiErreur);
}

// Holds the methods that are not simple declared operations; the declaration creates it through
// MethodesPropres. Interface methods not overridden here come from
// TNonApplicable_IServiceObservationIndividuEleve.
class TMethodesObservationEleve : public TObjetInterfacable,
                                  public TNonApplicable_IServiceObservationIndividuEleve {
 public:
  TS_CLASSE(TMethodesObservationEleve, TObjetInterfacable)
  TS_INTERFACES(IServiceObservationIndividuEleve)
  explicit TMethodesObservationEleve(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  // Each date's failure is listed under the pupil.
  IPtr<IResultat> CreerTableauDefautDeCarnetEleveAuxDates(
      uint32_t ANumeroEleve, const TypeGenreIndividuAuteur& AGenreIndividu,
      uint32_t ANumeroIndividu, std::span<const TDateTime> ADates,
      const TypeOptionOperationTableau& AOption) override {
    TypeObservationIndividuEleve m = Modele(ANumeroEleve, AGenreIndividu, ANumeroIndividu);
    // The table helper walks over article numbers, not dates, so the pupil is repeated once per
    // date: three dates for pupil 7 give 7, 7, 7.
    const std::vector<uint32_t> LElements(ADates.size(), ANumeroEleve);
    size_t i = 0;
    return ExecuterSurTableau(CreerResultatCreationTableauPartielle(0), FBase->XiEleve(), LElements,
                              AOption, [&](uint32_t) {
                                // The index moves on before Creer is called, so a date whose
                                // creation fails does not shift the following ones. This needs the
                                // helper to call the function once per element, in order. Dropping
                                // the time lets AvantCreation set the hour.
                                m.DTObservation = Jour(ADates[i++]);
                                Creer(m);
                              });
  }

  IPtr<IResultat> CreerTableauDefautDeCarnetElevesALaDate(
      std::span<const uint32_t> ANumerosEleves, const TypeGenreIndividuAuteur& AGenreIndividu,
      uint32_t ANumeroIndividu, TDateTime ADate,
      const TypeOptionOperationTableau& AOption) override {
    // The pupil is left at 0 and filled in for each element; the author and the defaults are
    // worked out only once.
    TypeObservationIndividuEleve m = Modele(0, AGenreIndividu, ANumeroIndividu);
    m.DTObservation = Jour(ADate);
    return ExecuterSurTableau(CreerResultatCreationTableauPartielle(0), FBase->XiEleve(),
                              ANumerosEleves, AOption, [&](uint32_t e) {
                                m.NumeroEleve = e;
                                Creer(m);
                              });
  }

  IPtr<IResultat> CreerOuSupprimerDefautCarnetPourLesElevesTableau(
      bool ACreation, bool AAdministrateur, const TypeGenreIndividuAuteur& AGenreIndividu,
      uint32_t ANumeroIndividu, std::span<const uint32_t> AEleves, TDateTime ADate,
      UString& AMessage, const TypeOptionOperationTableau& AOption) override {
    // Cleared before the early return, so the caller cannot read a text left from an earlier call.
    // The method itself returns a null result on all its paths; what was kept back is told through
    // AMessage.
    AMessage.clear();
    if (AEleves.empty() || !FBase->ParametresAnnee()->EstDateDansAnnee(ADate)) return nullptr;
    const TypeAuteurRequete LAuteur = AuteurDeLAppel(FBase, AGenreIndividu, ANumeroIndividu);
    TXiObservationIndividuEleve* t = FBase->XiObservationIndividuEleve();
    // The service is used instead of this object because the array deletion is a declared
    // operation, with a hook that this class does not have.
    IPtr<IServiceObservationIndividuEleve> s =
        ServiceRequis<IServiceObservationIndividuEleve>(FBase);
    if (ACreation) {
      std::vector<uint32_t> LSans;
      for (uint32_t e : AEleves)
        if (!t->ExisteDefautDeCarnet(e, ADate)) LSans.push_back(e);
      std::sort(LSans.begin(), LSans.end());
      // unique only drops neighbours that are equal, hence the sort before it: 9, 4, 9 becomes 4,
      // 9, and the pupil sent twice is handled once.
      LSans.erase(std::unique(LSans.begin(), LSans.end()), LSans.end());
      if (!LSans.empty())
        s->CreerTableauDefautDeCarnetElevesALaDate(LSans, LAuteur.Genre, LAuteur.Numero, ADate,
                                                   AOption);
      return nullptr;
    }
    const bool LAdministrateur = AdministrateurDeLAppel(AAdministrateur);
    std::vector<uint32_t> LASupprimer;
    int32_t LConserves = 0;
    for (uint32_t n :
         t->ListerDefautsDeCarnet(std::vector<uint32_t>(AEleves.begin(), AEleves.end()), ADate)) {
      // The starting value grants nothing by itself: the call below must also return true for the
      // default to be deleted. For an administrator the state is not looked up at all.
      TypeEtatObservationPourAuteur LEtat = EOA_Supprimable;
      if (LAdministrateur ||
          (t->EtatPourAuteur(n, LAuteur.Genre, LAuteur.Numero, LEtat) && LEtat == EOA_Supprimable))
        LASupprimer.push_back(n);
      else
        ++LConserves;
    }
    if (!LASupprimer.empty()) s->SupprimerTableauObsProfEleve(LASupprimer, AOption);
    // Zero kept defaults leave the message empty; with 3, the plural text begins with "3 défauts".
    if (LConserves == 1)
      AMessage = Charger(RS_UnDefautConserve);
    else if (LConserves > 1)
      AMessage = Format(Charger(RS_DefautsConserves), {LConserves});
    return nullptr;
  }

  void SupprimerToutesLesObservationsDePlusDUnAn() override {
    // With nothing old enough, the service is not called. The option chosen lets the clean-up go
    // on past an observation that cannot be deleted, unlike the all-or-nothing deletions
    // elsewhere.
    const std::vector<uint32_t> l = FBase->XiObservationIndividuEleve()->ListerAnciennes();
    if (!l.empty())
      ServiceRequis<IServiceObservationIndividuEleve>(FBase)->SupprimerTableauObsProfEleve(
          l, OOT_ContinuerSiErreur);
  }

 private:
  TypeObservationIndividuEleve Modele(uint32_t AEleve, TypeGenreIndividuAuteur AGenre,
                                      uint32_t ANumero) {
    TypeObservationIndividuEleve m;
    // Must come first: it fills the record with defaults, and the assignments after it replace the
    // label, the pupil and the author.
    FBase->XiObservationIndividuEleve()->ValeursParDefaut(m);
    m.NumeroObservation = FBase->XiObservation()->GetNumeroDefautDeCarnet();
    m.NumeroEleve = AEleve;
    const TypeAuteurRequete LAuteur = AuteurDeLAppel(FBase, AGenre, ANumero);
    m.GenreIndividu = LAuteur.Genre;
    m.NumeroIndividu = LAuteur.Numero;
    return m;
  }
  // Creates through the service so that AvantCreation applies. A pupil who already has a default
  // that day is passed over without an error, and the number returned in n is dropped.
  void Creer(TypeObservationIndividuEleve m) {
    uint32_t n = 0;
    ServiceRequis<IServiceObservationIndividuEleve>(FBase)->CreerSurModele(m, n);
  }

  // A plain pointer that this object does not release; the base must outlive it.
  TBaseXiSco* FBase;
};

}  // namespace service_observation_eleve

const TDeclarationService& DeclarationServiceObservationIndividuEleve() {
  using enum TypeOperationDeclaree;
  using namespace service_observation_eleve;
  // Points to the function that supplies the author kind's type information; the three entries of
  // LiensGenre share it to read AGenreIndividu beside ANumeroIndividu.
  const TInfoType* (*KAuteur)() = &InfoType<TypeGenreIndividuAuteur>;
  // Built on the first call and shared afterwards. ZeroOuExistant lets a punishment number of 0
  // through, which is how an observation is detached from its punishment.
  static const TDeclarationService d{
      .Nom = u"TServiceObservationIndividuEleve",
      .Interface = IServiceObservationIndividuEleve::IID,
      .Table = &ObservationsEleves,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele, .Avant = &AvantCreation},
           {.Methode = u"ModifierSurModele",
            .Genre = ModificationSurModele,
            .Avant = &AvantModification},
           {.Methode = u"ModifierPunition", .Genre = Modification, .Champ = u"NumeroPunition"},
           {.Methode = u"ModifierTableauObsProfElevePunitions",
            .Genre = Modification,
            .Champ = u"NumeroPunition",
            .Tableau = true},
           {.Methode = u"ModifierDTVisuWeb", .Genre = Modification},
           {.Methode = u"SupprimerTableauObsProfEleve",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &SupprimerConvocations},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerConvocations}},
      .Liens = {{u"ModifierPunition", u"ANumeroPunition", &Punitions,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierTableauObsProfElevePunitions", u"ANumeroPunition", &Punitions,
                 TypeControleLien::ZeroOuExistant},
                {u"CreerTableauDefautDeCarnetEleveAuxDates", u"ANumeroEleve", &Eleves},
                {u"CreerTableauDefautDeCarnetElevesALaDate", u"ANumerosEleves.Elements", &Eleves},
                {u"CreerOuSupprimerDefautCarnetPourLesElevesTableau", u"AEleves.Elements",
                 &Eleves}},
      .LiensGenre = {{u"CreerTableauDefautDeCarnetEleveAuxDates", u"ANumeroIndividu",
                      u"AGenreIndividu", KAuteur},
                     {u"CreerTableauDefautDeCarnetElevesALaDate", u"ANumeroIndividu",
                      u"AGenreIndividu", KAuteur},
                     {u"CreerOuSupprimerDefautCarnetPourLesElevesTableau", u"ANumeroIndividu",
                      u"AGenreIndividu", KAuteur}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesObservationEleve>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceObservationIndividuEleve);

}  // namespace tessaron
