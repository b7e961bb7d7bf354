// The general coefficients (IServiceCoefficientGeneral): a coefficient
// without value is refused ("Le Coefficient général a une valeur
// incorrecte."), a predefined period other than the first term stands for
// the first term. Main thread only.
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_CoefficientGeneral.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"

namespace tessaron {

namespace service_coefficient_general {

// Thrown by ControlerValeur, so creation and both kinds of change refuse a bad value with the same
// message.
TS_RESOURCESTRING(RS_CoefficientGeneralIncorrect,
                  u"Le Coefficient général a une valeur incorrecte.");

// These name functions that give a table for a base, not tables. The declaration below can
// therefore hold their addresses without any base being open.
constexpr auto& Coefficients = TableSco<&TBaseXiSco::XiCoefficientGeneral>;
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;
constexpr auto& Simulations = TableSco<&TBaseXiSco::XiSimulation>;
constexpr auto& Jeux = TableSco<&TBaseXiSco::XiJeuCoefficient>;
constexpr auto& Classes = TableSco<&TBaseXiSco::XiClasse>;
constexpr auto& Periodes = TableSco<&TBaseXiSco::XiPeriodeNotation>;

// The call carries its record as an untyped pointer, so the cast holds only for operations of this
// service. The reference gives access to the record itself: what a hook writes through it is what
// the operation goes on to use.
TypeCoefficientGeneral& Coefficient(TAppelDeclare& AAppel) {
  return *static_cast<TypeCoefficientGeneral*>(AAppel.Enregistrement);
}

// Runs before the write on creation, on the whole-record change and on the change of the single
// value. The exception stops the operation before the table is touched.
void ControlerValeur(TAppelDeclare& AAppel) {
  if (!note::EstNoteSaisie(Coefficient(AAppel).Coefficient))
    throw Exception(Charger(RS_CoefficientGeneralIncorrect));
}

// A predefined period is the first term.
void ControlerCreation(TAppelDeclare& AAppel) {
  // The value is checked first, so a refused record leaves with its period as the caller gave it.
  ControlerValeur(AAppel);
  TypeCoefficientGeneral& c = Coefficient(AAppel);
  TXiPeriodeNotation* p = AAppel.Base->XiPeriodeNotation();
  // Zero means no period and is kept as it is. With predefined periods at indexes 0, 1 and 2, a
  // record naming the one at index 1 is rewritten to the number found at index 0; a period that is
  // not predefined passes unchanged.
  if (c.NumeroPeriodeNotation && p->EstPeriodeStd(c.NumeroPeriodeNotation))
    c.NumeroPeriodeNotation = p->GetNumeroStd(0);
}

}  // namespace service_coefficient_general

const TDeclarationService& DeclarationServiceCoefficientGeneral() {
  using enum TypeOperationDeclaree;
  using namespace service_coefficient_general;
  // The replacement of the period hangs on Creer alone. Modifier and ModifierValeurCoefficient
  // check the value but leave the period as given.
  static const TDeclarationService d{
      .Nom = u"TServiceCoefficientGeneral",
      .Interface = IServiceCoefficientGeneral::IID,
      .Table = &Coefficients,
      .Operations = {{.Methode = u"Creer", .Genre = Creation, .Avant = &ControlerCreation},
                     {.Methode = u"Modifier",
                      .Genre = ModificationSurModele,
                      .Avant = &ControlerValeur},
                     {.Methode = u"ModifierValeurCoefficient",
                      .Genre = Modification,
                      .Champ = u"Coefficient",
                      .Avant = &ControlerValeur},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
      .Liens = {{.Methode = u"Creer", .Parametre = u"ANumeroMatiere", .Table = &Matieres},
                {.Methode = u"Creer", .Parametre = u"ANumeroSimulation", .Table = &Simulations},
                {.Methode = u"Creer", .Parametre = u"ANumeroJeuCoefficient", .Table = &Jeux},
                {.Methode = u"Creer", .Parametre = u"ANumeroClasse", .Table = &Classes},
                {.Methode = u"Creer", .Parametre = u"ANumeroPeriodeNotation", .Table = &Periodes}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceCoefficientGeneral);

}  // namespace tessaron
