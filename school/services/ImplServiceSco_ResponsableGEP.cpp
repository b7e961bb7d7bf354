// The service of the responsibles of the national staging data
// (IServiceResponsableGEP), for the import inside the server only: a local
// proxy refuses every remote call. Whole records as given, one field set,
// the references tested (0 or an article of their table), and a deletion
// that first leaves the staging pupils' relations without responsible,
// through their service (needed only when there are some). The array
// variants have no enclosing transaction: each element stands alone. Main
// thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_RelationEleveGEPResponsableGEP.h"
#include "school/interfaces/people/ServiceSco_ResponsableGEP.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Profession.h"
#include "school/model/people/TableSco_RelationEleveGEPResponsableGEP.h"
#include "school/model/people/TableSco_ResponsableGEP.h"
#include "school/model/people/TableSco_Situation.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"

namespace tessaron {

namespace service_responsable_gep {

// Describes the staging responsibles' service to the frame mostly as data: operations and
// reference checks, tied together by method name. Code is left for two things only, a hook run
// before a deletion and a class for the one method the operations do not declare. Both deletion
// operations pass through the hook, and the class's method goes back to the service's array
// deletion, so the hook also covers a deletion of everything.
constexpr auto& ResponsablesGEP = TableSco<&TBaseXiSco::XiResponsableGEP>;

// Runs as the Avant hook of both Supprimer and SupprimerTableau, so a.Numero still names an
// existing record and its relations can be listed by it.
void DetacherRelations(TAppelDeclare& a) {
  const TCardinalDynArray l =
      a.Base->XiRelationEleveGEPResponsableGEP()->ListerParResponsableGEP(a.Numero);
  // Leaving here keeps ServiceRequis from being reached, so a base that holds no such relation
  // does not need the relations' service.
  if (l.empty()) return;
  // The relations are kept and only their responsible becomes 0: if relations 3 and 8 name
  // responsible 5, both stay and name 0 once 5 goes.
  ServiceRequis<IServiceRelationEleveGEPResponsableGEP>(a.Base)->ModifierResponsableGEPTableau(
      l, 0, OOT_AnnulerSiErreur);
}

// SupprimerTous: the array deletion over every article.
class TMethodesResponsableGEP : public TObjetInterfacable,
                                public TNonApplicable_IServiceResponsableGEP {
 public:
  TS_CLASSE(TMethodesResponsableGEP, TObjetInterfacable)
  TS_INTERFACES(IServiceResponsableGEP)
  explicit TMethodesResponsableGEP(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  IPtr<IResultat> SupprimerTous(const TypeOptionOperationTableau& AOption) override {
    // The numbers are gathered into a vector before the first deletion, so the loop over them does
    // not depend on a table that is shrinking.
    const std::vector<uint32_t> LTous = B->XiResponsableGEP()->GetNumerosArticles();
    // Passing by the service rather than the table is what makes DetacherRelations run; AOption
    // and the result go through unchanged.
    return ServiceRequis<IServiceResponsableGEP>(B)->SupprimerTableau(LTous, AOption);
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_responsable_gep

// The returned reference stays valid for the whole program, because the description is a static
// local built on the first call.
const TDeclarationService& DeclarationServiceResponsableGEP() {
  using enum TypeOperationDeclaree;
  using namespace service_responsable_gep;
  // The second argument is given where the field is not simply the end of the method's name:
  // ModifierLibelleVille is tied to Ville, ModifierPays to NumeroPays.
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp = u"") {
    return TOperationDeclaree{.Methode = AMethode, .Genre = Modification, .Champ = AChamp};
  };
  auto Tableau = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Champ = AChamp, .Tableau = true};
  };
  // AMetode and AParametre are matched as text, so renaming a method or parameter in the interface
  // means changing the strings here too.
  auto Lien = [](const char16_t* AMethode, const char16_t* AParametre,
                 TXiClientServeur_* (*ATable)(TBaseXiSco*)) {
    return TLienDeclare{.Methode = AMethode,
                        .Parametre = AParametre,
                        .Table = ATable,
                        .Controle = TypeControleLien::ZeroOuExistant};
  };
  using T = TXiClientServeur_*;
  // The return type is spelled out in these five lambdas because a lambda converts to the function
  // pointer ATable only when the return types are identical; deduced, it would be the table's own
  // class.
  auto Pays = [](TBaseXiSco* b) -> T { return b->XiPays(); };
  auto Villes = [](TBaseXiSco* b) -> T { return b->XiVille(); };
  auto Professions = [](TBaseXiSco* b) -> T { return b->XiProfession(); };
  auto Situations = [](TBaseXiSco* b) -> T { return b->XiSituation(); };
  auto Civilites = [](TBaseXiSco* b) -> T { return b->XiCivilite(); };
  // A new reference field needs an entry in both lists: ModifierPays appears in Operations to
  // write NumeroPays and in Liens to test ANumeroPays. The array variants repeat the link of their
  // single form, since links are given per method. SupprimerTous is absent from Operations and
  // comes from MethodesPropres.
  static const TDeclarationService d{
      .Nom = u"TServiceResponsableGEP",
      .Interface = IServiceResponsableGEP::IID,
      .Table = &ResponsablesGEP,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"ModifierSurModele",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     Champ(u"ModifierAdresse1"),
                     Champ(u"ModifierAdresse2"),
                     Champ(u"ModifierAdresse3"),
                     Champ(u"ModifierAdresse4"),
                     Champ(u"ModifierCodePostal"),
                     Champ(u"ModifierLibelleVille", u"Ville"),
                     Champ(u"ModifierDepartement"),
                     Champ(u"ModifierPays", u"NumeroPays"),
                     Champ(u"ModifierVille", u"NumeroVille"),
                     Champ(u"ModifierProfession", u"NumeroProfession"),
                     Tableau(u"ModifierProfessionTableau", u"NumeroProfession"),
                     Champ(u"ModifierSituation", u"NumeroSituation"),
                     Tableau(u"ModifierSituationTableau", u"NumeroSituation"),
                     Champ(u"ModifierEmail"),
                     Champ(u"ModifierTelephone"),
                     Champ(u"ModifierTelephonePortable"),
                     Champ(u"ModifierAutreTelephone"),
                     Champ(u"ModifierCivilite", u"NumeroCivilite"),
                     Tableau(u"ModifierCiviliteTableau", u"NumeroCivilite"),
                     Champ(u"ModifierAvecSMS"),
                     Champ(u"ModifierAdressePrivee"),
                     Champ(u"ModifierIdPrv"),
                     Champ(u"ModifierIdentSconet"),
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &DetacherRelations},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &DetacherRelations}},
      .Liens = {Lien(u"ModifierPays", u"ANumeroPays", Pays),
                Lien(u"ModifierVille", u"ANumeroVille", Villes),
                Lien(u"ModifierProfession", u"ANumeroProfession", Professions),
                Lien(u"ModifierProfessionTableau", u"ANumeroProfession", Professions),
                Lien(u"ModifierSituation", u"ANumeroSituation", Situations),
                Lien(u"ModifierSituationTableau", u"ANumeroSituation", Situations),
                Lien(u"ModifierCivilite", u"ANumeroCivilite", Civilites),
                Lien(u"ModifierCiviliteTableau", u"ANumeroCivilite", Civilites)},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // The lambda captures nothing and receives the base as its argument, so the one static
        // description can serve several bases.
        return Nouveau<TMethodesResponsableGEP>(b);
      },
      .Locale = true,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceResponsableGEP);

}  // namespace tessaron
