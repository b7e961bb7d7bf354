// The meeting unavailabilities service of a base
// (IServiceDisponibiliteRencontre): per meeting day and element, the 180
// bytes of unavailabilities the clients edit, stored as given (byte i is
// bits 8(i mod 4) to 8(i mod 4)+7 of word i div 4). Fewer bytes are
// completed with zeros; more are refused ("Modification impossible") and
// nothing is written. Main thread only.
#include <cstdint>
#include <vector>

#include "database/NetResultat.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_DisponibiliteRencontre.h"
#include "school/model/life/TableSco_DisponibiliteRencontre.h"
#include "school/model/life/TablesScoRencontres.h"

namespace tessaron {

namespace service_disponibilite_rencontre {

constexpr size_t KOctets = sizeof(TypeIndisponibiliteRencontre::Mots);
static_assert(KOctets == 180);

constexpr auto& Disponibilites = TableSco<&TBaseXiSco::XiDisponibiliteRencontre>;
constexpr auto& Sessions = TableSco<&TBaseXiSco::XiSessionRencontre>;

TypeIndisponibiliteRencontre DepuisOctets(const std::vector<uint8_t>& AOctets) {
  if (AOctets.size() > KOctets) throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
  TypeIndisponibiliteRencontre r;
  for (size_t i = 0; i < AOctets.size(); ++i)
    r.Mots[i / 4] |= TypeStockageIndispoRencontre(AOctets[i]) << (8 * (i % 4));
  return r;
}

const std::vector<uint8_t>& Octets(const TAppelDeclare& a) {
  return Parametre<std::vector<uint8_t>>(a, u"AIndisponibilites");
}

void RemplirCreation(TAppelDeclare& a) {
  static_cast<TypeDisponibiliteRencontre*>(a.Enregistrement)->Indisponibilites =
      DepuisOctets(Octets(a));
}

void ModifierIndisponibilite(TAppelDeclare& a) {
  const TypeIndisponibiliteRencontre LIndisponibilites = DepuisOctets(Octets(a));
  TXiDisponibiliteRencontre* t = a.Base->XiDisponibiliteRencontre();
  TypeDisponibiliteRencontre d;
  t->LireExistant(a.Numero, d);
  d.Indisponibilites = LIndisponibilites;
  t->Modifier(a.Numero, d);
}

}  // namespace service_disponibilite_rencontre

const TDeclarationService& DeclarationServiceDisponibiliteRencontre() {
  using enum TypeOperationDeclaree;
  using namespace service_disponibilite_rencontre;
  static const TDeclarationService d{
      .Nom = u"TServiceDisponibiliteRencontre",
      .Interface = IServiceDisponibiliteRencontre::IID,
      .Table = &Disponibilites,
      .Operations = {{.Methode = u"Creer",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"AGenreRencontre", u"GenreElement"},
                                              {u"ANumeroRencontre", u"NumeroElement"}},
                      .ParametresHorsChamps = {u"AIndisponibilites"},
                      .Avant = &RemplirCreation},
                     {.Methode = u"ModifierIndisponibilite",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierIndisponibilite},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroSessionRencontre",
                 .Table = &Sessions,
                 .Controle = TypeControleLien::Existant}},
      .LiensGenre = {{.Methode = u"Creer",
                      .Parametre = u"ANumeroRencontre",
                      .ParametreGenre = u"AGenreRencontre",
                      .TypeGenre = &InfoType<TypeGenreRencontre>}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceDisponibiliteRencontre);

}  // namespace tessaron
