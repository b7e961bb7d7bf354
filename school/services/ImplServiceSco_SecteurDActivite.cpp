// The activity sectors' service of a base (IServiceSecteurDActivite). A
// predefined sector may be changed and deleted like a user's; a deletion
// first clears the sector from every speciality naming it, through the
// specialities' service, in the deletion's level. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_SecteurDActivite.h"
#include "school/interfaces/life/ServiceSco_Specialite.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/life/TablesScoStages.h"

namespace tessaron {

namespace service_secteur_dactivite {

constexpr auto& Secteurs = TableSco<&TBaseXiSco::XiSecteurDActivite>;

void LibererSpecialites(TAppelDeclare& a) {
  TXiSpecialite* t = a.Base->XiSpecialite();
  for (uint32_t n : t->ListerParSecteurDActivite(a.Numero)) {
    TypeSpecialite s = t->Article(n);
    s.NumeroSecteurDActivite = 0;
    ServiceRequis<IServiceSpecialite>(a.Base)->Modifier(n, s);
  }
}

}  // namespace service_secteur_dactivite

const TDeclarationService& DeclarationServiceSecteurDActivite() {
  using enum TypeOperationDeclaree;
  using namespace service_secteur_dactivite;
  static const TDeclarationService d{
      .Nom = u"TServiceSecteurDActivite",
      .Interface = IServiceSecteurDActivite::IID,
      .Table = &Secteurs,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &LibererSpecialites}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"ASecteurDActivite",
                 .Table = &Secteurs,
                 .Enregistrement = true},
                {.Methode = u"Modifier",
                 .Parametre = u"ASecteurDActivite",
                 .Table = &Secteurs,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSecteurDActivite);

}  // namespace tessaron
