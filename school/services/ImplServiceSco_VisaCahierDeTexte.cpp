// The visas of workbook entries (IServiceVisaCahierDeTexte): a person's
// endorsement of an entry with its date (time kept) and comment; plain
// record keeping, the table refusing a second visa of one person on one
// entry; a teacher or staff member visas in its own name. The base file
// keeps a visa's author only for an inspector or a staff member (none for
// the administration): a visa of any other kind of author is refused
// before it is written, since the base would fail to read it back. Main
// thread only.
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/AuteurRequete.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_VisaCahierDeTexte.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"

namespace tessaron {

TS_RESOURCESTRING(RS_AuteurVisaSansForme, u"Individu inexistant");

namespace service_visa_cahier_de_texte {

constexpr auto& Visas = TableSco<&TBaseXiSco::XiVisaCahierDeTexte>;
constexpr auto& Cahiers = TableSco<&TBaseXiSco::XiCahierDeTexte>;

// The authors the base file keeps: an inspector, a staff member, or the
// administration (no one in particular).
bool AuteurEnregistrable(TypeGenreIndividuAuteur AGenre) {
  return AGenre == GIA_Administratif || AGenre == GIA_Inspecteur || AGenre == GIA_Personnel;
}

// A teacher's or staff member's connection visas in its own name; an author
// the base file cannot keep is refused.
void AuteurDuVisa(TAppelDeclare& a) {
  auto& v = *static_cast<TypeVisaCahierDeTexte*>(a.Enregistrement);
  const TypeAuteurRequete x = AuteurDeLAppel(a.Base, v.GenreIndividu, v.NumeroIndividu);
  if (!AuteurEnregistrable(x.Genre)) throw EArgumentInvalide(Charger(RS_AuteurVisaSansForme));
  v.GenreIndividu = x.Genre;
  v.NumeroIndividu = x.Numero;
}

}  // namespace service_visa_cahier_de_texte

const TDeclarationService& DeclarationServiceVisaCahierDeTexte() {
  using enum TypeOperationDeclaree;
  using namespace service_visa_cahier_de_texte;
  static const TDeclarationService d{
      .Nom = u"TServiceVisaCahierDeTexte",
      .Interface = IServiceVisaCahierDeTexte::IID,
      .Table = &Visas,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &AuteurDuVisa},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &AuteurDuVisa},
                     {.Methode = u"ModifierDateVisa", .Genre = Modification},
                     {.Methode = u"ModifierDateVisaTableau",
                      .Genre = Modification,
                      .Champ = u"DateVisa",
                      .Tableau = true,
                      .GarderPrecedents = true},
                     {.Methode = u"ModifierCommentaire", .Genre = Modification},
                     {.Methode = u"ModifierCommentaireTableau",
                      .Genre = Modification,
                      .Champ = u"Commentaire",
                      .Tableau = true,
                      .GarderPrecedents = true},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .GarderPrecedents = true}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"AVisaCahierDeTexte",
                 .Table = &Visas,
                 .Enregistrement = true},
                {.Methode = u"Creer", .Parametre = u"ANumeroCahierDeTexte", .Table = &Cahiers}},
      .LiensGenre = {{.Methode = u"Creer",
                      .Parametre = u"ANumeroIndividu",
                      .ParametreGenre = u"AGenreIndividu",
                      .TypeGenre = &InfoType<TypeGenreIndividuAuteur>}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceVisaCahierDeTexte);

}  // namespace tessaron
