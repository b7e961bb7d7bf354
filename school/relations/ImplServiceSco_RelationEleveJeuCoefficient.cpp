// The service of the coefficient set a pupil uses in a grading period
// instead of his class's (one row per pupil and period, the table's unique
// index refusing a second). The pupil's set is made, replaced in its row or
// removed (set 0); the switch goes between the single set of the pupil's
// class (over the school year) for the period and none, and does nothing
// when the class has several sets for the period or none at all. The array
// over pupils lists pupils.
#include <cstdint>
#include <span>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveJeuCoefficient.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/queries/life/RequetesEleve.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace relation_eleve_jeu_coefficient {

// Gives a pupil his own coefficient set for a period by looking up his row, then asking the
// declared service to create, change or delete it. The switch and the array method both end in
// ModifierJeuCoefficientEleve, where the row's presence and the set number decide the operation.
// Lookups read the tables directly, while writes go back through Service() to the operations
// listed in the declaration. Nothing but the base pointer is kept between calls.
constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationEleveJeuCoefficient>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Jeux = TableSco<&TBaseXiSco::XiJeuCoefficient>;
constexpr auto& Periodes = TableSco<&TBaseXiSco::XiPeriodeNotation>;

// Implements the methods that have no entry in Operations; the declared ones are reached through
// Service(), not through this object.
class TMethodesRelationEleveJeuCoefficient
    : public TObjetInterfacable,
      public TNonApplicable_IServiceRelationEleveJeuCoefficient {
 public:
  TS_CLASSE(TMethodesRelationEleveJeuCoefficient, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationEleveJeuCoefficient)
  explicit TMethodesRelationEleveJeuCoefficient(TBaseXiSco* ABase)
      : TObjetInterfacable(true), B(ABase) {}

  // Two tests give four cases. Without a row, set 5 creates one and set 0 does nothing; with row
  // 40, set 5 is written into row 40 and set 0 deletes it.
  void ModifierJeuCoefficientEleve(uint32_t ANumeroEleve, uint32_t ANumeroJeuCoefficient,
                                   uint32_t ANumeroPeriodeNotation) override {
    IPtr<IServiceRelationEleveJeuCoefficient> s = Service();
    // The lookup yields the number of the link row, not of the set; 0 means the pupil has no row
    // for the period.
    const uint32_t LLigne =
        B->XiRelationEleveJeuCoefficient()->JeuDeLEleve(ANumeroEleve, ANumeroPeriodeNotation);
    if (LLigne == 0) {
      uint32_t LCree = 0;
      if (ANumeroJeuCoefficient != 0)
        s->Creer(ANumeroEleve, ANumeroJeuCoefficient, ANumeroPeriodeNotation, LCree);
      return;
    }
    if (ANumeroJeuCoefficient == 0) {
      s->Supprimer(LLigne);
      return;
    }
    // The whole stored record is read and a single field changed, so the pupil, the period and the
    // rest go back to Modifier as they were.
    TypeRelationEleveJeuCoefficient r = B->XiRelationEleveJeuCoefficient()->Article(LLigne);
    r.NumeroJeuCoefficient = ANumeroJeuCoefficient;
    s->Modifier(LLigne, r);
  }

  IPtr<IResultat> ModifierJeuCoefficientTableauEleves(
      std::span<const uint32_t> ATableauEleves, uint32_t ANumeroJeuCoefficient,
      uint32_t ANumeroPeriodeNotation, const TypeOptionOperationTableau& AOption) override {
    // The single-pupil method runs for the listed pupils with the same set and period; AOption is
    // handed on unchanged and governs what a failing pupil does to the others.
    return ExecuterSurTableauEnNiveaux(B, CreerResultatModificationTableauPartielle(0),
                                       B->XiEleve(), ATableauEleves, AOption, [&](uint32_t e) {
                                         ModifierJeuCoefficientEleve(e, ANumeroJeuCoefficient,
                                                                     ANumeroPeriodeNotation);
                                       });
  }

  void SwitcherJeuCoefficientEleve(uint32_t ANumeroEleve,
                                   uint32_t ANumeroPeriodeNotation) override {
    const uint32_t LClasse = B->RequetesEleve()->ClasseDEleveSurAnnee(ANumeroEleve);
    // The class's sets are read before the pupil's row because their number alone can stop the
    // switch.
    const std::vector<uint32_t> LJeux =
        B->XiJeuCoefficient()->JeuxDeLaClassePourPeriode(LClasse, ANumeroPeriodeNotation);
    // With several sets there is no single one to switch to, so even an existing row is left in
    // place.
    if (LJeux.size() > 1) return;
    // A row means the switch is on: set 0 deletes it, whichever set it held. This test comes
    // before the one on an empty list, so the row goes even when the class has no set for the
    // period.
    if (B->XiRelationEleveJeuCoefficient()->JeuDeLEleve(ANumeroEleve, ANumeroPeriodeNotation)) {
      ModifierJeuCoefficientEleve(ANumeroEleve, 0, ANumeroPeriodeNotation);
      return;
    }
    // No set of the class for the period: none to give.
    if (LJeux.empty()) return;
    // Exactly one set is left here, so front() is that set. With class set 8 and no row, one call
    // creates a row for 8 and the next call deletes it.
    ModifierJeuCoefficientEleve(ANumeroEleve, LJeux.front(), ANumeroPeriodeNotation);
  }

 private:
  IPtr<IServiceRelationEleveJeuCoefficient> Service() const {
    return ServiceRequis<IServiceRelationEleveJeuCoefficient>(B);
  }

  TBaseXiSco* B;
};

}  // namespace relation_eleve_jeu_coefficient

const TDeclarationService& DeclarationServiceRelationEleveJeuCoefficient() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_eleve_jeu_coefficient;
  // Built once, on the first call, then handed out by reference. Creer asks for an existing pupil,
  // set and period; ModifierJeuCoefficientEleve has no such demand on its set, since 0 is its way
  // to ask for removal.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationEleveJeuCoefficient",
      .Interface = IServiceRelationEleveJeuCoefficient::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false}},
      .Liens = {{.Methode = u"Modifier",
                 .Parametre = u"ARelationEleveJeuCoefficient",
                 .Table = &Relations,
                 .Enregistrement = true},
                {u"Creer", u"ANumeroEleve", &Eleves, Existant},
                {u"Creer", u"ANumeroJeuCoefficient", &Jeux, Existant},
                {u"Creer", u"ANumeroPeriodeNotation", &Periodes, Existant},
                {u"ModifierJeuCoefficientEleve", u"ANumeroEleve", &Eleves},
                {u"ModifierJeuCoefficientEleve", u"ANumeroJeuCoefficient", &Jeux},
                {u"ModifierJeuCoefficientEleve", u"ANumeroPeriodeNotation", &Periodes},
                {u"ModifierJeuCoefficientTableauEleves", u"ATableauEleves.Elements", &Eleves},
                {u"ModifierJeuCoefficientTableauEleves", u"ANumeroJeuCoefficient", &Jeux},
                {u"ModifierJeuCoefficientTableauEleves", u"ANumeroPeriodeNotation", &Periodes},
                {u"SwitcherJeuCoefficientEleve", u"ANumeroEleve", &Eleves},
                {u"SwitcherJeuCoefficientEleve", u"ANumeroPeriodeNotation", &Periodes}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesRelationEleveJeuCoefficient>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationEleveJeuCoefficient);

}  // namespace tessaron
