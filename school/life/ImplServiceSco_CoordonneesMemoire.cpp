// The contact details kept for the national pupil copies
// (IServiceCoordonneesMemoire), in process only: whole records, the town and
// country setters and their arrays, the deletion of a record nothing names
// (no cascade). Main thread only.
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_CoordonneesMemoire.h"
#include "school/model/life/TableSco_CoordonneesMemoire.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"

namespace tessaron {

namespace service_coordonnees_memoire {

// Declares one service entirely as data: whole-record operations, field setters with their array
// forms, and deletions, with no method body of its own. The setters' operations and their links
// are two separate lists joined by the method's name, so a setter renamed in one must be renamed
// in the other.
constexpr auto& Memoires = TableSco<&TBaseXiSco::XiCoordonneesMemoire>;
constexpr auto& Villes = TableSco<&TBaseXiSco::XiVille>;
constexpr auto& Pays = TableSco<&TBaseXiSco::XiPays>;

}  // namespace service_coordonnees_memoire

// The method names end in Memoire while the fields do not, which is why the four setters give
// their field through Champ.
const TDeclarationService& DeclarationServiceCoordonneesMemoire() {
  using enum TypeOperationDeclaree;
  using namespace service_coordonnees_memoire;
  // Gives the four links one and the same control. ATable is left as auto so that the address of a
  // table alias can be passed as it is.
  auto Lien = [](const char16_t* AMethode, const char16_t* AParametre, auto ATable) {
    return TLienDeclare{.Methode = AMethode,
                        .Parametre = AParametre,
                        .Table = ATable,
                        .Controle = TypeControleLien::ZeroOuExistant};
  };
  // Method and parameter names are plain strings that the compiler does not compare with the
  // interface; a misspelling still builds. A further setter taking a town or a country needs an
  // entry in both lists.
  static const TDeclarationService d{
      .Nom = u"TServiceCoordonneesMemoire",
      .Interface = IServiceCoordonneesMemoire::IID,
      .Table = &Memoires,
      .Operations =
          {{.Methode = u"CreerMemoireSurModele", .Genre = CreationSurModele},
           {.Methode = u"ModifierMemoireSurModele",
            .Genre = ModificationSurModele,
            .ControlerParDefaut = false},
           {.Methode = u"ModifierVilleMemoire", .Genre = Modification, .Champ = u"NumeroVille"},
           {.Methode = u"ModifierPaysMemoire", .Genre = Modification, .Champ = u"NumeroPays"},
           {.Methode = u"ModifierVilleTableauMemoire",
            .Genre = Modification,
            .Champ = u"NumeroVille",
            .Tableau = true},
           {.Methode = u"ModifierPaysTableauMemoire",
            .Genre = Modification,
            .Champ = u"NumeroPays",
            .Tableau = true},
           {.Methode = u"SupprimerMemoire", .Genre = Suppression},
           {.Methode = u"SupprimerTableauMemoire", .Genre = Suppression, .Tableau = true}},
      .Liens = {Lien(u"ModifierVilleMemoire", u"ANumeroVille", &Villes),
                Lien(u"ModifierPaysMemoire", u"ANumeroPays", &Pays),
                Lien(u"ModifierVilleTableauMemoire", u"ANumeroVille", &Villes),
                Lien(u"ModifierPaysTableauMemoire", u"ANumeroPays", &Pays)},
      .Locale = true,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceCoordonneesMemoire);

}  // namespace tessaron
