// The teachers' rights profiles service of a base
// (IServiceAutorisationProfesseur), called remotely by the administrators'
// clients and in process by the base's initial records (the two predefined
// profiles are made through CreerSurModele), converters and patchers. The
// predefined profiles keep their label and origin and are never deleted;
// their rights and disconnection may change. A deletion moves the teachers
// holding the profile to the first predefined one through the teacher
// service and drops its rights precisions through theirs, under
// OOT_AnnulerSiErreur: any refusal undoes the whole deletion. Every
// operation is an administrator's (checked at dispatch): a teacher's
// connection changes no profile, his own included. Main thread only.
#include <cstdint>
#include <span>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/serialisation/Resultat.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/people/FormesScoAutorisationsProfesseurs.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_AutorisationProfesseur.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/timetable/ServiceSco_PrecisionDroit.h"
#include "school/model/people/TableSco_AutorisationProfesseur.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/settings/OperationsProfils.h"

namespace tessaron {

namespace service_autorisation_professeur {

constexpr auto& Profils = TableSco<&TBaseXiSco::XiAutorisationProfesseur>;

// The caller's model is the record created.
void ApresCreerSurModele(TAppelDeclare& a) {
  *static_cast<TypeAutorisationProfesseur*>(a.Parametre(u"AAutorisationProfesseur")) =
      a.Base->XiAutorisationProfesseur()->Article(a.Numero);
}

// The holders move to the first predefined profile, then the precisions
// given to the profile go.
void LibererProfil(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t LProfil = a.Numero;
  if (auto l = ArticlesDontChampVaut(B->XiProfesseur(), u"NumeroAutorisation", LProfil); !l.empty())
    ServiceRequis<IServiceProfesseur>(B)->ModifierAutorisationTableau(
        l, B->XiAutorisationProfesseur()->GetNumeroAutorisationProfil1(), OOT_AnnulerSiErreur);
  if (auto l = B->XiPrecisionDroit()->ListerParPour(LProfil, GPDP_ProfilProfesseur); !l.empty())
    ServiceRequis<IServicePrecisionDroit>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
}

class TMethodesAutorisationProfesseur : public TObjetInterfacable,
                                        public TNonApplicable_IServiceAutorisationProfesseur {
 public:
  TS_CLASSE(TMethodesAutorisationProfesseur, TObjetInterfacable)
  TS_INTERFACES(IServiceAutorisationProfesseur)
  explicit TMethodesAutorisationProfesseur(TBaseXiSco* ABase)
      : TObjetInterfacable(true), B(ABase) {}

  // Every profile that reads gets the rights of its origin back, written
  // through the table: the predefined ones too.
  void ReInitialiserTout() override {
    TXiAutorisationProfesseur* t = B->XiAutorisationProfesseur();
    for (uint32_t n : t->GetNumerosArticles()) {
      TypeAutorisationProfesseur r;
      if (!t->Lire(n, r)) continue;
      InitialiserAutorisationsDOrigine(r);
      t->Modifier(n, r);
    }
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_autorisation_professeur

const TDeclarationService& DeclarationServiceAutorisationProfesseur() {
  using enum TypeOperationDeclaree;
  using namespace service_autorisation_professeur;
  using service_autorisations::OperationsCommunesProfils;
  static const TDeclarationService d = [] {
    TDeclarationService r{
        .Nom = u"TServiceAutorisationProfesseur",
        .Interface = IServiceAutorisationProfesseur::IID,
        .Table = &Profils,
        .Operations = {{.Methode = u"CreerSurModele",
                        .Genre = CreationSurModele,
                        .Apres = &ApresCreerSurModele}},
        .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
          return Nouveau<TMethodesAutorisationProfesseur>(b);
        },
    };
    for (TOperationDeclaree& o :
         OperationsCommunesProfils<TypeAutorisationProfesseur, OCAPr_Utilisateur>(
             u"ModifierSurModele", &LibererProfil))
      r.Operations.push_back(std::move(o));
    return r;
  }();
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceAutorisationProfesseur);

}  // namespace tessaron
