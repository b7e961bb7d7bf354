// The national modalities service of a base (IServiceModaliteGEP), called
// by the clients and the national import. Its setters check existence
// alone. TransfererVersKiV brings the national modalities into the
// timetable's: the empty and the "CG" modalities made when missing (and
// designated as the table's), one modality linked or made per national
// code, every national modality marked treated, then the modalities
// matched again. A deletion first unlinks the modalities and deletes the
// national teaching services of the modality through their services.
// Rights are checked at dispatch. Main thread only.
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_Modalite.h"
#include "school/interfaces/structure/ServiceSco_ModaliteGEP.h"
#include "school/interfaces/structure/ServiceSco_ServiceGEP.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_ModaliteGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"

namespace tessaron {

namespace service_modalite_gep {

// Declares the operations of the national modalities table for the dispatcher, and adds by hand
// the one method that spans two tables, the transfer to the timetable's modalities. The declared
// deletions run LibererModaliteGEP before the article goes, to clear what still holds its number.
// The transfer writes through the services of both tables inside one transaction scope, and a step
// that throws keeps it from reaching Valider.
constexpr auto A = OOT_AnnulerSiErreur;

constexpr auto& ModalitesGEP = TableSco<&TBaseXiSco::XiModaliteGEP>;

void LibererModaliteGEP(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  // Number 0 takes the link off and the modalities themselves stay. The service is asked for
  // inside the test, so an entry nothing refers to needs neither service.
  if (auto l = ArticlesDontChampVaut(B->XiModalite(), u"NumeroModaliteGEP", a.Numero); !l.empty())
    ServiceRequis<IServiceModalite>(B)->ModifierModaliteGEPTableau(l, 0, A);
  if (auto l = ArticlesDontChampVaut(B->XiServiceGEP(), u"NumeroModalite", a.Numero); !l.empty())
    ServiceRequis<IServiceServiceGEP>(B)->SupprimerTableau(l, A);
}

class TMethodesModaliteGEP : public TObjetInterfacable, public TNonApplicable_IServiceModaliteGEP {
 public:
  TS_CLASSE(TMethodesModaliteGEP, TObjetInterfacable)
  TS_INTERFACES(IServiceModaliteGEP)
  explicit TMethodesModaliteGEP(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void TransfererVersKiV() override {
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    TXiModalite* M = FBase->XiModalite();
    TXiModaliteGEP* G = FBase->XiModaliteGEP();
    IPtr<IServiceModalite> s = ServiceRequis<IServiceModalite>(FBase);
    const UString LCodeCG = Charger(RS_CodeModaliteCG);
    if (M->ChercherParCode(u"") == 0) {
      const uint32_t v = Creer(s, 0, OCMod_Vide, u"");
      // A designation already held by the table is kept, even when the modality has just been
      // created.
      if (M->NumeroModaliteVide() == 0) M->SetNumeroModaliteVide(v);
    }
    std::vector<uint32_t> LTraitees;
    std::vector<uint32_t> LNationales;
    // The numbers are copied out first, so no iterator on the table is open while the services
    // below write.
    for (uint32_t n : *G) LNationales.push_back(n);
    for (uint32_t g : LNationales) {
      const UString LCode = G->Article(g).Code;
      if (LCode != LCodeCG) {
        // A code found in the table leads to a new link on the existing modality, its other fields
        // left alone. Two national entries sharing that code both reach the same modality, the
        // later call coming last.
        if (const uint32_t m = M->ChercherParCode(LCode))
          s->ModifierModaliteGEP(m, g);
        else
          Creer(s, g, OCMod_Utilisateur, LCode);
      } else {
        // Three sources in turn: the designated modality, the predefined one, a new one. With none
        // designated and a predefined number 12, nothing is created, 12 becomes the designated one
        // and receives the link to g.
        uint32_t LCG = M->NumeroModaliteCG();
        if (LCG == 0) LCG = M->GetNumeroStd(OCMod_Pre_CG);
        if (LCG == 0) LCG = Creer(s, 0, OCMod_Pre_CG, LCodeCG);
        if (M->NumeroModaliteCG() == 0) M->SetNumeroModaliteCG(LCG);
        s->ModifierModaliteGEP(LCG, g);
      }
      LTraitees.push_back(g);
    }
    // Goes through the registered service because ModifierTraiteTableau is a declared operation,
    // without a body in this class.
    if (!LTraitees.empty())
      ServiceRequis<IServiceModaliteGEP>(FBase)->ModifierTraiteTableau(LTraitees, true,
                                                                       OOT_ContinuerSiErreur);
    s->TraiterCorrespondances();
    // Must stay last: the matching just above belongs to the same transaction as the links it
    // works on.
    LPortee.Valider();
  }

 private:
  static uint32_t Creer(const IPtr<IServiceModalite>& s, uint32_t ANationale,
                        TypeOrigineCreationModalite AOrigine, const UString& ACode) {
    // Stays 0 if the service returns without giving a number.
    uint32_t n = 0;
    s->Creer(ANationale, AOrigine, ACode, UString(), n);
    return n;
  }

  TBaseXiSco* FBase;
};

}  // namespace service_modalite_gep

const TDeclarationService& DeclarationServiceModaliteGEP() {
  using enum TypeOperationDeclaree;
  using namespace service_modalite_gep;
  // Built once, at the first call. MethodesPropres supplies the object for TransfererVersKiV,
  // which no entry of Operations describes.
  static const TDeclarationService d{
      .Nom = u"TServiceModaliteGEP",
      .Interface = IServiceModaliteGEP::IID,
      .Table = &ModalitesGEP,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierTraite", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierTraiteTableau",
            .Genre = Modification,
            .Tableau = true,
            .ControlerParDefaut = false},
           {.Methode = u"ModifierCoEns", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .ControlerParDefaut = false,
            .Avant = &LibererModaliteGEP},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .ControlerParDefaut = false,
            .Avant = &LibererModaliteGEP}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return IPtr<IInterface>(Nouveau<TMethodesModaliteGEP>(b));
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceModaliteGEP);

}  // namespace tessaron
