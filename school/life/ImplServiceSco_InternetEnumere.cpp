// The answer enumerations of news items' questions (IServiceInternetEnumere)
// and their entries (IServiceInternetListeReponse). An entry's rank is
// stored as given; its text is unique within its enumeration. Deleting an
// enumeration detaches it from its news items and takes its entries, all or
// nothing; the pupils' answers stay. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_InternetEnumere.h"
#include "school/interfaces/life/ServiceSco_InternetInfosDiverses.h"
#include "school/interfaces/life/ServiceSco_InternetListeReponse.h"
#include "school/model/life/TablesScoInternet.h"

namespace tessaron {

namespace service_internet_enumere {

// The enumerations' getter is used twice: as the first service's table and as the table that an
// entry's parent number is checked against.
constexpr auto& EnumeresReponses = TableSco<&TBaseXiSco::XiInternetEnumere>;
constexpr auto& EntreesReponses = TableSco<&TBaseXiSco::XiInternetListeReponse>;

// Avant hook of an enumeration's deletion. The news items let go of it first, then its entries are
// deleted, and the enumeration's own record goes last, so that no item or entry is left with its
// number.
void DetacherEtSupprimerEntrees(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  IPtr<IServiceInternetInfosDiverses> si = ServiceRequis<IServiceInternetInfosDiverses>(B);
  // 0 is a value that ModifierEnumere takes: its link is declared ZeroOuExistant in the news
  // items' service. If items 12 and 30 use the enumeration, both stay and have their number set to
  // 0.
  for (uint32_t n : B->XiInternetInfosDiverses()->ListerInfosDEnumere(a.Numero))
    si->ModifierEnumere(n, 0);
  // Entries cannot be detached in the same way, since their enumeration must exist; they are
  // deleted one at a time through their own service.
  IPtr<IServiceInternetListeReponse> sl = ServiceRequis<IServiceInternetListeReponse>(B);
  for (uint32_t n : B->XiInternetListeReponse()->ListerReponsesDeLEnumere(a.Numero))
    sl->Supprimer(n);
}

}  // namespace service_internet_enumere

const TDeclarationService& DeclarationServiceInternetEnumere() {
  using enum TypeOperationDeclaree;
  using namespace service_internet_enumere;
  // ControlerParDefaut is off for the setters and the deletion and keeps its default for the two
  // creations.
  static const TDeclarationService d{
      .Nom = u"TServiceInternetEnumere",
      .Interface = IServiceInternetEnumere::IID,
      .Table = &EnumeresReponses,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierNom",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierChoixMultiple",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &DetacherEtSupprimerEntrees}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceInternetEnumere);

const TDeclarationService& DeclarationServiceInternetListeReponse() {
  using enum TypeOperationDeclaree;
  using namespace service_internet_enumere;
  // ModifierInternetEnumere names its field, NumeroEnumere, because the method's name does not
  // contain it. Both that setter and Creer require an existing enumeration: the setter can move an
  // entry to another one but cannot leave it without.
  static const TDeclarationService d{
      .Nom = u"TServiceInternetListeReponse",
      .Interface = IServiceInternetListeReponse::IID,
      .Table = &EntreesReponses,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierInternetEnumere",
            .Genre = Modification,
            .Champ = u"NumeroEnumere",
            .ControlerParDefaut = false},
           {.Methode = u"ModifierRangAffiche", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierTexte", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroEnumere", &EnumeresReponses, TypeControleLien::Existant},
                {u"ModifierInternetEnumere", u"ANumeroEnumere", &EnumeresReponses,
                 TypeControleLien::Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceInternetListeReponse);

}  // namespace tessaron
