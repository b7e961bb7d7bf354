// The sub-subjects (IServiceSousMatiere): creation from a record, from a
// label under an existing subject, or from the subject's own label (found
// again when it exists, nothing for a subject without label); the whole
// record and the label rewritten, with no transaction of their own. A
// deletion takes the grading services built on the sub-subject with it, in
// its own level: one that cannot go keeps everything. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Ensembles.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/structure/ServiceSco_SousMatiere.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_SousMatiere.h"

namespace tessaron {

namespace service_sous_matiere {

constexpr auto& SousMatieres = TableSco<&TBaseXiSco::XiSousMatiere>;
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;

// The sub-subject's services, less those with an ancestor among them, go
// first through the grading services' own deletion.
void SupprimerServices(TAppelDeclare& a) {
  TXiService* t = a.Base->XiService();
  TypeEnsembleCardinal LServices, LReduits;
  for (uint32_t s : t->ListerServicesDeSousMatiere(a.Numero)) LServices.Add(s);
  t->ReduireEnsembleServices(LServices, LReduits);
  if (LReduits.Count() != 0)
    ServiceRequis<IServiceService>(a.Base)->SupprimerTableau(LReduits.GetItems(), false,
                                                             OOT_AnnulerSiErreur);
}

class TMethodesSousMatiere : public TObjetInterfacable, public TNonApplicable_IServiceSousMatiere {
 public:
  TS_CLASSE(TMethodesSousMatiere, TObjetInterfacable)
  TS_INTERFACES(IServiceSousMatiere)
  explicit TMethodesSousMatiere(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void CreerDeMatiere(uint32_t ANumeroMatiere, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    TypeMatiere m;
    FBase->XiMatiere()->LireExistant(ANumeroMatiere, m);
    if (m.Libelle.empty()) return;
    ANumeroCree = FBase->XiSousMatiere()->ChercherParMatiereEtLibelle(ANumeroMatiere, m.Libelle);
    if (ANumeroCree == 0)
      ServiceRequis<IServiceSousMatiere>(FBase)->Creer(ANumeroMatiere, m.Libelle, ANumeroCree);
  }

 private:
  TBaseXiSco* FBase;
};

}  // namespace service_sous_matiere

const TDeclarationService& DeclarationServiceSousMatiere() {
  using enum TypeOperationDeclaree;
  using namespace service_sous_matiere;
  static const TDeclarationService d{
      .Nom = u"TServiceSousMatiere",
      .Interface = IServiceSousMatiere::IID,
      .Table = &SousMatieres,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer",
            .Genre = Creation,
            .ChampsDesParametres = {{u"ALibelleSousMatiere", u"Libelle"}}},
           {.Methode = u"Modifier", .Genre = ModificationSurModele, .ControlerParDefaut = false},
           {.Methode = u"ModifierLibelle", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerServices},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .GarderPrecedents = true,
            .Avant = &SupprimerServices}},
      .Liens = {{u"Creer", u"ANumeroMatiereMere", &Matieres, TypeControleLien::Existant},
                {u"CreerDeMatiere", u"ANumeroMatiere", &Matieres},
                {u"CreerDeMatiere", u"ANumeroCree", &SousMatieres}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesSousMatiere>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSousMatiere);

}  // namespace tessaron
