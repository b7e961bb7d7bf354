// The national teaching services of the staging data (IServiceServiceGEP):
// a record created as given; its national subject (which must exist), its
// teacher and discipline (which must exist or be 0), its processed mark and
// establishment written with no transaction of their own, their arrays each
// element done staying done and only the failures reported; the deletion of
// one service with its course links in its own level, and of every service
// of some establishments all or none. Main thread only.
#include <cstdint>
#include <set>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/structure/ServiceSco_RelationCoursServiceGEP.h"
#include "school/interfaces/structure/ServiceSco_ServiceGEP.h"
#include "school/model/structure/TableSco_DisciplineGEP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationCoursServiceGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"

namespace tessaron {

namespace service_service_gep {

TS_RESOURCESTRING(RS_ServiceGEPNonSupprime,
                  u"ServiceGEP non supprimé lors de transfert vers un autre établissement");

constexpr auto& ServicesGEP = TableSco<&TBaseXiSco::XiServiceGEP>;

// The course links of the service go first.
void SupprimerLiensCours(TAppelDeclare& a) {
  const std::vector<uint32_t> l =
      ArticlesDontChampVaut(a.Base->XiRelationCoursServiceGEP(), u"NumeroServiceGEP", a.Numero);
  if (!l.empty())
    ServiceRequis<IServiceRelationCoursServiceGEP>(a.Base)->SupprimerTableau(l,
                                                                             OOT_AnnulerSiErreur);
}

class TMethodesServiceGEP : public TObjetInterfacable, public TNonApplicable_IServiceServiceGEP {
 public:
  TS_CLASSE(TMethodesServiceGEP, TObjetInterfacable)
  TS_INTERFACES(IServiceServiceGEP)
  explicit TMethodesServiceGEP(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // One level for the whole: a service that cannot go keeps every other.
  void SupprimerAvecEtablissements(std::span<const uint32_t> ATableauEtablissements) override {
    std::set<uint32_t> LServices;
    for (uint32_t e : ATableauEtablissements)
      for (uint32_t s : B->XiServiceGEP()->ListerParEtablissementBase(e)) LServices.insert(s);
    if (LServices.empty()) return;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    const std::vector<uint32_t> v(LServices.begin(), LServices.end());
    IPtr<IResultat> r =
        ServiceRequis<IServiceServiceGEP>(B)->SupprimerTableau(v, OOT_ContinuerSiErreur);
    if (r && r->EstErreur()) throw EEtapeRefusee(Charger(RS_ServiceGEPNonSupprime));
    LPortee.Valider();
  }

 private:
  TBaseXiSco* B;
};

// A setter of one field and its array form (the lighter form, only the
// failures reported).
void Setter(std::vector<TOperationDeclaree>& r, const char16_t* AMethode, const char16_t* AChamp) {
  using enum TypeOperationDeclaree;
  r.push_back(
      {.Methode = AMethode, .Genre = Modification, .Champ = AChamp, .ControlerParDefaut = false});
  r.push_back({.Methode = UString(AMethode) + u"Tableau",
               .Genre = Modification,
               .Champ = AChamp,
               .Tableau = true,
               .SansSucces = true,
               .GarderPrecedents = true,
               .ControlerParDefaut = false});
}

std::vector<TOperationDeclaree> Operations() {
  using enum TypeOperationDeclaree;
  std::vector<TOperationDeclaree> r = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele}};
  Setter(r, u"ModifierMatiereGEP", u"NumeroMatiere");
  Setter(r, u"ModifierProfesseurGEP", u"NumeroProfesseur");
  Setter(r, u"ModifierDisciplineGEP", u"NumeroDiscipline");
  r.push_back({.Methode = u"ModifierTraite", .Genre = Modification, .ControlerParDefaut = false});
  r.push_back({.Methode = u"ModifierEtablissement",
               .Genre = Modification,
               .Champ = u"NumeroEtablissement",
               .ControlerParDefaut = false});
  r.push_back({.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerLiensCours});
  r.push_back({.Methode = u"SupprimerTableau",
               .Genre = Suppression,
               .Tableau = true,
               .SansSucces = true,
               .GarderPrecedents = true,
               .Avant = &SupprimerLiensCours});
  return r;
}

}  // namespace service_service_gep

const TDeclarationService& DeclarationServiceServiceGEP() {
  using namespace service_service_gep;
  const auto Matieres = &TableSco<&TBaseXiSco::XiMatiereGEP>;
  const auto Professeurs = &TableSco<&TBaseXiSco::XiProfesseurGEP>;
  const auto Disciplines = &TableSco<&TBaseXiSco::XiDisciplineGEP>;
  const auto Etablissements = &TableSco<&TBaseXiSco::XiEtablissementBase>;
  using enum TypeControleLien;
  static const TDeclarationService d{
      .Nom = u"TServiceServiceGEP",
      .Interface = IServiceServiceGEP::IID,
      .Table = &ServicesGEP,
      .Operations = Operations(),
      .Liens =
          {{u"ModifierMatiereGEP", u"ANumeroMatiere", Matieres, Existant},
           {u"ModifierMatiereGEPTableau", u"ANumeroMatiere", Matieres, Existant},
           {u"ModifierProfesseurGEP", u"ANumeroProfesseur", Professeurs, ZeroOuExistant},
           {u"ModifierProfesseurGEPTableau", u"ANumeroProfesseur", Professeurs, ZeroOuExistant},
           {u"ModifierDisciplineGEP", u"ANumeroDiscipline", Disciplines, ZeroOuExistant},
           {u"ModifierDisciplineGEPTableau", u"ANumeroDiscipline", Disciplines, ZeroOuExistant},
           {u"ModifierEtablissement", u"ANumeroEtablissement", Etablissements, Existant},
           {u"SupprimerAvecEtablissements", u"ATableauEtablissements.Elements", Etablissements}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesServiceGEP>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceServiceGEP);

}  // namespace tessaron
