// The service of the timetables' publication records (IServicePublication).
// Every date given goes through the execution-date rule (an infinite one is
// the server's now); a week set writes its weeks 1 to 52, higher weeks have
// no date and are ignored. The writes check nothing beyond the article's
// existence; the array variants report only their failures, each element
// done staying done (no enclosing level). Main thread only.
#include <cstdint>

#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/timetable/ServiceSco_Publication.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/timetable/TableSco_Publication.h"
#include "valeurs/CustomTime.h"
#include "valeurs/Domaine.h"

namespace tessaron {

namespace service_publication {

constexpr auto& Publications = TableSco<&TBaseXiSco::XiPublication>;

constexpr auto& Calendriers = TableSco<&TBaseXiSco::XiCalendrier>;

// ADate, through the execution-date rule, into the weeks of ADomaine.
void EcrireDates(TypePublication& APublication, TDateTime ADate, const TypeDomaine& ADomaine) {
  const TDateTime d = TUtilitaireDateTime::DateTimeExecution(ADate);
  for (int32_t w = 1; w <= static_cast<int32_t>(APublication.DatesPublication.size()); ++w)
    if (ADomaine.Contient(w)) APublication.DatesPublication[w - 1] = d;
}

void DatesDuModele(TAppelDeclare& a) {
  auto& p = *static_cast<TypePublication*>(a.Enregistrement);
  for (TDateTime& d : p.DatesPublication) d = TUtilitaireDateTime::DateTimeExecution(d);
}

void DatesDeCreation(TAppelDeclare& a) {
  auto& p = *static_cast<TypePublication*>(a.Enregistrement);
  p.DatesPublication.fill(TDateTime(0));
  EcrireDates(p, Parametre<TDateTime>(a, u"ADate"), Parametre<TypeDomaine>(a, u"ADomaine"));
}

void ModifierDates(TAppelDeclare& a) {
  TXiPublication* t = a.Base->XiPublication();
  TypePublication p;
  t->LireExistant(a.Numero, p);
  EcrireDates(p, Parametre<TDateTime>(a, u"ADate"), Parametre<TypeDomaine>(a, u"ADomaine"));
  t->Modifier(a.Numero, p);
}

}  // namespace service_publication

const TDeclarationService& DeclarationServicePublication() {
  using enum TypeOperationDeclaree;
  using namespace service_publication;
  static const TDeclarationService d{
      .Nom = u"TServicePublication",
      .Interface = IServicePublication::IID,
      .Table = &Publications,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &DatesDuModele},
                     {.Methode = u"Creer",
                      .Genre = Creation,
                      .ParametresHorsChamps = {u"ADate", u"ADomaine"},
                      .Avant = &DatesDeCreation},
                     {.Methode = u"ModifierDates",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierDates},
                     {.Methode = u"ModifierDatesTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .SansSucces = true,
                      .GarderPrecedents = true,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierDates},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .GarderPrecedents = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroCalendrier", &Calendriers}},
      .LiensGenre = {{u"Creer", u"ANumeroRessource", u"AGenreRessourceEx",
                      &InfoType<TypeGenreRessourceEx>}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePublication);

}  // namespace tessaron
