// The exemptions' service of a base (IServiceDispense): an exemption of a
// pupil from a subject between two dates. The purge takes the exemptions
// that ended on or before a year and a day ago, not those still running.
// A deletion takes the dossier elements that show the exemption and the
// documents it alone held.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Dispense.h"
#include "school/life/SuppressionEvenementVS.h"
#include "school/model/life/DateUnAnAvant.h"
#include "school/model/life/TableSco_Dispense.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/structure/TableSco_Matiere.h"

namespace tessaron {

namespace service_dispense {

constexpr auto& Dispenses = TableSco<&TBaseXiSco::XiDispense>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;

// The dossier elements that show it go, its documents are told.
void AvantSuppression(TAppelDeclare& a) {
  SupprimerElementsDossierDeLEvenement(a.Base, GE_Dispense, a.Numero);
  MettreAJourDocumentsDeLEvenement(a.Base, GEVS_Dispense, a.Numero);
}

class TMethodesDispense : public TObjetInterfacable, public TNonApplicable_IServiceDispense {
 public:
  TS_CLASSE(TMethodesDispense, TObjetInterfacable)
  TS_INTERFACES(IServiceDispense)
  explicit TMethodesDispense(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void SupprimerToutesLesDispensesDePlusDUnAn() override {
    const double LLimite = DateUnAnAvantAujourdhui().Valeur - 1;
    TXiDispense* t = B->XiDispense();
    std::vector<uint32_t> L;
    for (uint32_t n : t->GetNumerosArticles())
      if (t->Article(n).DateFin.Valeur <= LLimite) L.push_back(n);
    if (L.empty()) return;
    std::sort(L.begin(), L.end());
    ServiceRequis<IServiceDispense>(B)->SupprimerTableau(L, OOT_ContinuerSiErreur);
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_dispense

const TDeclarationService& DeclarationServiceDispense() {
  using enum TypeOperationDeclaree;
  using namespace service_dispense;
  static const TDeclarationService d{
      .Nom = u"TServiceDispense",
      .Interface = IServiceDispense::IID,
      .Table = &Dispenses,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &AvantSuppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &AvantSuppression}},
      .Liens = {{u"Creer", u"ANumeroEleve", &Eleves, TypeControleLien::Existant},
                {u"Creer", u"ANumeroMatiere", &Matieres, TypeControleLien::Existant},
                {.Methode = u"Modifier",
                 .Parametre = u"ADispense",
                 .Table = &Dispenses,
                 .Enregistrement = true}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesDispense>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceDispense);

}  // namespace tessaron
