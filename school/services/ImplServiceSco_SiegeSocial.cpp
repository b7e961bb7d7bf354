// The head offices' service of a base (IServiceSiegeSocial). The address
// and telephone setters hand their value to the contact-details service for
// the head office's contact details and write nothing in the head office
// (the fax is the other telephone; without contact details the
// contact-details service refuses); ModifierCoordonnees changes them whole,
// making and linking them when the head office has none. A deletion first
// clears the head office from its companies, through the companies'
// service; its contact details stay. The array deletion answers nothing:
// under OOT_AnnulerSiErreur its first failure goes up, the elements before
// it staying deleted; under the continuing policies each failed element is
// written to the exception journal. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Entreprise.h"
#include "school/interfaces/life/ServiceSco_SiegeSocial.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/model/life/TableSco_CompagnieAssurance.h"
#include "school/model/life/TableSco_Entreprise.h"
#include "school/model/life/TableSco_SiegeSocial.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_siege_social {

// Bound by reference so that the declaration below can take its address: the service's own table
// and the two model links (ASiegeSocial) all name the same accessor.
constexpr auto& Sieges = TableSco<&TBaseXiSco::XiSiegeSocial>;

using TPasserCoordonnees = void (*)(IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a);

// The head office checked, its contact details' number to the service.
THookDeclare VersCoordonnees(TPasserCoordonnees APasser) {
  // The function pointer is captured by value, so the hook stays usable after VersCoordonnees has
  // returned. Each setter row of the declaration gets a hook of its own that differs only in this
  // pointer.
  return [=](TAppelDeclare& a) {
    // Comes before the read: when the check raises, neither the head office's article nor the
    // contact-details service is touched.
    TServiceBase::ControlerArticleModifiable(a.Table, a.Numero);
    // No test for 0 here. A head office without contact details passes 0 on, and the refusal is
    // left to the contact-details service. Unlike ModifierCoordonnees, these setters therefore
    // make no contact details.
    const uint32_t c = a.Base->XiSiegeSocial()->Article(a.Numero).NumeroCoordonnees;
    // The call itself goes along with the number, because each setter has still to read its own
    // parameter from it by name.
    APasser(*ServiceRequis<IServiceCoordonnees>(a.Base), c, a);
  };
}

// The result is a reference and must not outlive the call's parameters; the setters below use it
// at once as an argument and keep nothing.
const UString& Texte(const TAppelDeclare& a, const char16_t* ANom) {
  return Parametre<UString>(a, ANom);
}
// The counterpart of Texte for numbers, returned by value; the town and the country setters read
// theirs through it.
uint32_t Nombre(const TAppelDeclare& a, const char16_t* ANom) {
  return Parametre<uint32_t>(a, ANom);
}

// Changed in place when the number designates contact details, else made
// from a copy and linked.
void ModifierCoordonnees(TAppelDeclare& a) {
  // This operation has a hook of its own and does not pass through VersCoordonnees, so it repeats
  // the same check before it reads anything.
  TServiceBase::ControlerArticleModifiable(a.Table, a.Numero);
  TXiSiegeSocial* t = a.Base->XiSiegeSocial();
  // A copy of the whole record, because the creating branch changes its link in memory and then
  // writes the record back through the table.
  TypeSiegeSocial s = t->Article(a.Numero);
  const auto& LCoordonnees = Parametre<TypeCoordonnees>(a, u"ACoordonnee");
  IPtr<IServiceCoordonnees> c = ServiceRequis<IServiceCoordonnees>(a.Base);
  // Two cases lead to a creation: no number at all, and a number whose article no longer exists.
  // With NumeroCoordonnees = 12 and article 12 present, 12 is changed in place; with 12 gone, new
  // contact details are made and their number replaces 12 in the head office. The test for 0 comes
  // first, so 0 is not looked up.
  if (s.NumeroCoordonnees != 0 && a.Base->XiCoordonnees()->ArticleExiste(s.NumeroCoordonnees)) {
    // The service works on a local copy, so whatever it does to its model cannot reach the record
    // held by the call.
    TypeCoordonnees LCopie = LCoordonnees;
    c->ModifierSurModele(s.NumeroCoordonnees, LCopie);
    // The head office keeps the same number here, so its own article needs no write.
    return;
  }
  TypeCoordonnees LCopie = LCoordonnees;
  // Receives the number of the new contact details from the service.
  uint32_t LCree = 0;
  // Creation must come before the link, since the number is known only afterwards. If it raises,
  // the head office has not been written and still holds its former number.
  c->CreerSurModele(LCopie, LCree);
  s.NumeroCoordonnees = LCree;
  // Writes back the record read at the start, where only the link to the contact details differs.
  t->Modifier(a.Numero, s);
}

// Runs before the deletion in both forms, Supprimer and SupprimerTableau, while the companies can
// still be found by the head office's number.
void LibererEntreprises(TAppelDeclare& a) {
  // Each company is given head office 0, which stands for none. If the service raises for one of
  // them, the loop stops there and the companies after it are not visited.
  for (uint32_t n : a.Base->XiEntreprise()->ListerParSiegeSocial(a.Numero))
    ServiceRequis<IServiceEntreprise>(a.Base)->ModifierSiegeSocial(n, 0);
}

}  // namespace service_siege_social

// The declaration is built on the first call and kept for the life of the program; later calls
// return the same object. A row with only a name and a kind leaves the work to the frame,
// Remplacer puts a function of this file in its place, and Avant adds a step before it.
const TDeclarationService& DeclarationServiceSiegeSocial() {
  using enum TypeOperationDeclaree;
  using namespace service_siege_social;
  // Makes the row of a setter that ends in the contact details: its kind is Modification, like
  // that of the head office's own fields, but VersCoordonnees supplies the body.
  auto Coord = [](const char16_t* AMethode, TPasserCoordonnees p) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Remplacer = VersCoordonnees(p)};
  };
  // These four locals only shorten the rows below. They point to variables of static lifetime, so
  // the addresses copied into the static declaration stay valid after the function returns.
  auto Villes = &TableSco<&TBaseXiSco::XiVille>;
  auto Pays = &TableSco<&TBaseXiSco::XiPays>;
  auto Assurances = &TableSco<&TBaseXiSco::XiCompagnieAssurance>;
  auto Coordonnees = &TableSco<&TBaseXiSco::XiCoordonnees>;
  // Liens ties parameters to tables: for the town, the country and the insurance company the
  // parameter is the number of an article, while the rows with Enregistrement designate a whole
  // record. A row is matched by the texts of its method and parameter, so renaming either in the
  // interface means changing it here too.
  static const TDeclarationService d{
      .Nom = u"TServiceSiegeSocial",
      .Interface = IServiceSiegeSocial::IID,
      .Table = &Sieges,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"ModifierSurModele",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierNom", .Genre = Modification},
                     Coord(u"ModifierAdresse1",
                           [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                             // Here and in the setters below, n is the number of the contact
                             // details found by VersCoordonnees, not that of the head office. The
                             // lambdas capture nothing, which is what lets them convert to the
                             // plain function pointer TPasserCoordonnees.
                             s.ModifierAdresse1(n, Texte(a, u"AAdresse1"));
                           }),
                     Coord(u"ModifierAdresse2",
                           [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                             s.ModifierAdresse2(n, Texte(a, u"AAdresse2"));
                           }),
                     Coord(u"ModifierAdresse3",
                           [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                             s.ModifierAdresse3(n, Texte(a, u"AAdresse3"));
                           }),
                     Coord(u"ModifierAdresse4",
                           [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                             s.ModifierAdresse4(n, Texte(a, u"AAdresse4"));
                           }),
                     Coord(u"ModifierCodePostal",
                           [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                             s.ModifierCodePostal(n, Texte(a, u"ACodePostal"));
                           }),
                     Coord(u"ModifierVille",
                           [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                             // The value is the number of a town, not its name; the first row of
                             // Liens ties this parameter to the table of towns.
                             s.ModifierNumeroVille(n, Nombre(a, u"ANumeroVille"));
                           }),
                     Coord(u"ModifierPays",
                           [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                             s.ModifierNumeroPays(n, Nombre(a, u"ANumeroPays"));
                           }),
                     Coord(u"ModifierTelFixe",
                           [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                             s.ModifierTelephoneFixe(n, Texte(a, u"ATelFixe"));
                           }),
                     Coord(u"ModifierTelMobile",
                           [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                             // The mobile number has a type of its own, unlike the other
                             // telephones, which are plain text; it is read with Parametre
                             // directly, as Texte would ask for the wrong type.
                             s.ModifierTelephonePortable(
                                 n, Parametre<TypeTelephonePortable>(a, u"ATelMobile"));
                           }),
                     Coord(u"ModifierFax",
                           [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                             // A fax number therefore takes the place of whatever other telephone
                             // the contact details held.
                             s.ModifierAutreTelephone(n, Texte(a, u"AFax"));
                           }),
                     Coord(u"ModifierEMail",
                           [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                             // The third argument is fixed here and is not taken from the call.
                             s.ModifierEmail(n, Texte(a, u"AEMail"), false);
                           }),
                     {.Methode = u"ModifierNoSIRET", .Genre = Modification},
                     {.Methode = u"ModifierNoURSSAF", .Genre = Modification},
                     {.Methode = u"ModifierNumeroCompagnieAssurance", .Genre = Modification},
                     {.Methode = u"ModifierPoliceAssurance", .Genre = Modification},
                     {.Methode = u"ModifierCoordonnees",
                      .Genre = Modification,
                      .Remplacer = &ModifierCoordonnees},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LibererEntreprises},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansResultat = true,
                      .JournaliserEchecs = true,
                      .GarderPrecedents = true,
                      .Avant = &LibererEntreprises}},
      .Liens = {{u"ModifierVille", u"ANumeroVille", Villes},
                {u"ModifierPays", u"ANumeroPays", Pays},
                {u"ModifierNumeroCompagnieAssurance", u"ANumeroAssurance", Assurances},
                {.Methode = u"ModifierCoordonnees",
                 .Parametre = u"ACoordonnee",
                 .Table = Coordonnees,
                 .Enregistrement = true},
                {.Methode = u"CreerSurModele",
                 .Parametre = u"ASiegeSocial",
                 .Table = &Sieges,
                 .Enregistrement = true},
                {.Methode = u"ModifierSurModele",
                 .Parametre = u"ASiegeSocial",
                 .Table = &Sieges,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSiegeSocial);

}  // namespace tessaron
