// The host companies' service of a base (IServiceEntreprise). The address
// and telephones live in a contact-details article that the first setter
// needing one makes (the fax is its other telephone); later setters go to
// the contact-details service. The trades are replaced whole: the former
// links go and the new ones are made, so a trade named twice fails the call
// and the company keeps its trades. Deleting a company deletes its offers,
// masters, trade links and contact details in one transaction; its head
// office, insurer and domain stay. Its internships are the internships
// service's: while one names the company, the table refuses the deletion.
// The head office's contact details and record are changed through the
// head-office service, when the company names one. Main thread only.
#include <cstdint>
#include <span>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/EnvoisIndividu.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Entreprise.h"
#include "school/interfaces/life/ServiceSco_MaitreDeStage.h"
#include "school/interfaces/life/ServiceSco_OffreDeStage.h"
#include "school/interfaces/life/ServiceSco_RelationEntrepriseMetier.h"
#include "school/interfaces/life/ServiceSco_SiegeSocial.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/life/CoordonneesDeTitulaire.h"
#include "school/model/life/TableSco_CompagnieAssurance.h"
#include "school/model/life/TableSco_Entreprise.h"
#include "school/model/life/TableSco_MaitreDeStage.h"
#include "school/model/life/TableSco_OffreDeStage.h"
#include "school/model/life/TableSco_RelationEntrepriseMetier.h"
#include "school/model/life/TableSco_SiegeSocial.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_entreprise {

// One name for the accessor instance, used both as the table the service works on and for the
// record links of CreerSurModele and Modifier, so that they can't drift apart.
constexpr auto& Entreprises = TableSco<&TBaseXiSco::XiEntreprise>;

// --- Contact details.

using TRemplirCoordonnees = void (*)(TypeCoordonnees& c, const TAppelDeclare& a);
using TModifierCoordonnees = void (*)(IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a);

// The company read (the mobile's setter: none, nothing done), then the one
// field on its contact details, made when it has none.
THookDeclare SetterCoordonnees(TRemplirCoordonnees ARemplir, TModifierCoordonnees AModifier,
                               bool AAbsenteIgnoree) {
  // The closure is stored in the declaration and runs long after SetterCoordonnees has returned,
  // so it copies the two function pointers and the flag. Capturing them by reference would leave
  // it with dead parameters at the first call.
  return [=](TAppelDeclare& a) {
    TXiEntreprise* t = a.Base->XiEntreprise();
    // This test has to stand before the existence check: with the flag set, number 0 or a number
    // with no article ends the call quietly, where the check below is there to refuse it.
    if (AAbsenteIgnoree && (a.Numero == 0 || !t->ArticleExiste(a.Numero))) return;
    TCustomXi::VerifierArticleExiste(t, a.Numero, false);
    // A copy of the record and not a reference, because its contact-details number may change
    // below and the table must see that only through Modifier.
    TypeEntreprise e = t->Article(a.Numero);
    // One of the two callbacks does the work. For a company without contact details, ModifierVille
    // with 12 puts 12 in the new record through ARemplir, and the company gets the number of the
    // article made. A later ModifierVille with 15 goes through AModifier with that number.
    const bool LCree = FixerChampCoordonnees(
        a.Base, e.NumeroCoordonnees, [&](TypeCoordonnees& c) { ARemplir(c, a); },
        [&](IServiceCoordonnees& s, uint32_t n) { AModifier(s, n, a); });
    // The company is written back only when the article was just made, since that alone changes
    // its own record. Without this write the new contact details would belong to nobody and the
    // next setter would make another set.
    if (LCree) t->Modifier(a.Numero, e);
  };
}

// ANom must be the parameter's name exactly as the interface spells it, and the parameter must be
// a UString. The text comes back by reference, and the setters below assign it or pass it on at
// once.
const UString& Texte(const TAppelDeclare& a, const char16_t* ANom) {
  return Parametre<UString>(a, ANom);
}
// The same for article numbers, returned by value. Whether the number names an existing town or
// country is the business of the links declared at the end, not of this reader.
uint32_t Nombre(const TAppelDeclare& a, const char16_t* ANom) {
  return Parametre<uint32_t>(a, ANom);
}

// --- Flags and trades.

void InverserHebergement(TAppelDeclare& a) {
  // Checked before the record is read, so that a refusal leaves the flag as it was.
  TServiceBase::ControlerArticleModifiable(a.Table, a.Numero);
  TXiEntreprise* t = a.Base->XiEntreprise();
  TypeEntreprise e = t->Article(a.Numero);
  // The new value depends on the stored one, so two calls bring the flag back: false, true, false.
  // ModifierHebergement, which is given the value, can be repeated without that effect.
  e.Hebergement = !e.Hebergement;
  t->Modifier(a.Numero, e);
}

// The former links all go, then one per trade of the array (0 skipped).
void ModifierMetiers(TAppelDeclare& a) {
  // The company itself must be modifiable, although the rows that change are those of the trade
  // links and its own record is not written.
  TServiceBase::ControlerArticleModifiable(a.Table, a.Numero);
  const auto& LMetiers = Parametre<TypeTableauOuvert>(a, u"ATableauMetier");
  // The array comes as a pointer and its last index, hence the + 1: three trades arrive as 2 and
  // give a span of 3, an empty array arrives as -1 and gives a span of 0. With an empty span the
  // former links go and none is made.
  const std::span<const uint32_t> m(static_cast<const uint32_t*>(LMetiers.PtrValeurs),
                                    static_cast<size_t>(LMetiers.TailleMoinsUn + 1));
  IPtr<IServiceRelationEntrepriseMetier> s =
      ServiceRequis<IServiceRelationEntrepriseMetier>(a.Base);
  // The numbers are gathered in a vector first, so the deletion doesn't disturb the list it works
  // from.
  const std::vector<uint32_t> LAnciens =
      a.Base->XiRelationEntrepriseMetier()->ListerParEntreprise(a.Numero);
  // The old links must go before the new ones are made. With trades 4 and 7 replaced by 7 and 9,
  // making 7 first would meet the link that is still there. LeverSiErreur turns a failed result
  // into an exception, which stops the call before a new link is made.
  if (!LAnciens.empty()) LeverSiErreur(s->SupprimerTableau(LAnciens, OOT_AnnulerSiErreur));
  for (uint32_t LMetier : m) {
    // A 0 in the array stands for no trade: 0, 5, 0 makes the single link to 5.
    if (LMetier == 0) continue;
    // Creer gives back the number of the new link here. It is needed no further.
    uint32_t LCree = 0;
    s->Creer(a.Numero, LMetier, LCree);
  }
}

// --- The head office, through its service: nothing without one.

template <void (*AAppeler)(IServiceSiegeSocial& s, uint32_t n, const TAppelDeclare& a)>
void VersSiegeSocial(TAppelDeclare& a) {
  // The right to change the head office is first asked of the company, since a.Numero is the
  // company's number and a.Table its table.
  TServiceBase::ControlerArticleModifiable(a.Table, a.Numero);
  const uint32_t h = a.Base->XiEntreprise()->Article(a.Numero).NumeroSiegeSocial;
  // Two cases end without an error: a company that names no head office, and a number whose
  // article isn't there. The caller gets no sign that nothing was changed.
  if (h == 0 || !a.Base->XiSiegeSocial()->ArticleExiste(h)) return;
  // AAppeler is a template parameter, so each instance is a plain function whose address can be
  // put in .Remplacer. The service pointer is a temporary that lives until the end of this
  // statement, which covers the whole call that uses the reference.
  AAppeler(*ServiceRequis<IServiceSiegeSocial>(a.Base), h, a);
}
// Here n is the head office's number, already resolved by VersSiegeSocial. The change is made on
// the head office's own article, so another company that names the same one sees it too.
void CoordonneesDuSiege(IServiceSiegeSocial& s, uint32_t n, const TAppelDeclare& a) {
  s.ModifierCoordonnees(n, Parametre<TypeCoordonnees>(a, u"ACoordonnees"));
}
// The whole record is handed over, where CoordonneesDuSiege gives the contact details alone.
void SiegeSurModele(IServiceSiegeSocial& s, uint32_t n, const TAppelDeclare& a) {
  s.ModifierSurModele(n, Parametre<TypeSiegeSocial>(a, u"ASiegeSocial"));
}

// --- Deletion.

// Offers, internships, masters and trade links go first, through their
// services; the letters and SMS about the company lose its number.
void AvantSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  // Each list below is read just before its own deletion and not all four at the start, so a row
  // taken away by an earlier step is not named again by a later one.
  const std::vector<uint32_t> LOffres = B->XiOffreDeStage()->ListerParEntreprise(a.Numero);
  // An empty list skips the service call. In the four blocks a failed result is raised by
  // LeverSiErreur, so the deletion of the company doesn't go on over rows that stayed.
  if (!LOffres.empty())
    LeverSiErreur(
        ServiceRequis<IServiceOffreDeStage>(B)->SupprimerTableau(LOffres, OOT_AnnulerSiErreur));
  const std::vector<uint32_t> LStages = B->XiStage()->ListerParEntreprise(a.Numero);
  if (!LStages.empty())
    LeverSiErreur(ServiceRequis<IServiceStage>(B)->SupprimerTableau(LStages, OOT_AnnulerSiErreur));
  // The masters come after the internships, and both are gone before the company's own row is
  // deleted.
  const std::vector<uint32_t> LMaitres = B->XiMaitreDeStage()->ListerParEntreprise(a.Numero);
  if (!LMaitres.empty())
    LeverSiErreur(
        ServiceRequis<IServiceMaitreDeStage>(B)->SupprimerTableau(LMaitres, OOT_AnnulerSiErreur));
  const std::vector<uint32_t> LMetiers =
      B->XiRelationEntrepriseMetier()->ListerParEntreprise(a.Numero);
  if (!LMetiers.empty())
    LeverSiErreur(ServiceRequis<IServiceRelationEntrepriseMetier>(B)->SupprimerTableau(
        LMetiers, OOT_AnnulerSiErreur));
  // The genre goes with the number because numbers belong to a table: 12 may be a company and also
  // a person of another kind, whose letters must stay as they are.
  OterIndividuDesEnvois(B, GI_ResponsableEntreprise, a.Numero);
}

// After the company, whose reference would refuse it: its contact details.
void ApresSuppression(TAppelDeclare& a) {
  // The company's row is already gone, so its contact-details number is taken from the record the
  // call carries and not looked up by a.Numero.
  const auto& e = *static_cast<const TypeEntreprise*>(a.Enregistrement);
  // A company that never received an address or telephone has no contact details to delete.
  if (DesigneDesCoordonnees(a.Base, e.NumeroCoordonnees))
    ServiceRequis<IServiceCoordonnees>(a.Base)->Supprimer(e.NumeroCoordonnees);
}

}  // namespace service_entreprise

// Operations without .Remplacer are left to the frame, with .Champ where the field is named
// outright. The deletions keep the frame's work too and add a hook before and after it, while
// .Remplacer puts a hook in its place.
const TDeclarationService& DeclarationServiceEntreprise() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_entreprise;
  // Builds one contact-details operation from its two callbacks. They must capture nothing, as
  // only such lambdas convert to the plain function pointers asked for here. The flag for an
  // absent company stays false except for ModifierTelMobile.
  auto Coord = [](const char16_t* AMethode, TRemplirCoordonnees r, TModifierCoordonnees m,
                  bool AAbsenteIgnoree = false) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Remplacer = SetterCoordonnees(r, m, AAbsenteIgnoree)};
  };
  // Addresses of accessors, with no base read at this point, which lets one static declaration
  // serve whichever base a call brings.
  auto Domaines = &TableSco<&TBaseXiSco::XiDomaineProfessionnel>;
  auto Sieges = &TableSco<&TBaseXiSco::XiSiegeSocial>;
  auto Metiers = &TableSco<&TBaseXiSco::XiMetier>;
  auto Villes = &TableSco<&TBaseXiSco::XiVille>;
  auto Pays = &TableSco<&TBaseXiSco::XiPays>;
  auto Assurances = &TableSco<&TBaseXiSco::XiCompagnieAssurance>;
  // Built once, at the first call. In .Liens the domain and the head office take ZeroOuExistant,
  // so 0 is accepted there and clears the link, while the town, country, trades and insurer keep
  // the default control.
  static const TDeclarationService d{
      .Nom = u"TServiceEntreprise",
      .Interface = IServiceEntreprise::IID,
      .Table = &Entreprises,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"Modifier", .Genre = ModificationSurModele},
           Coord(
               u"ModifierAdresse1",
               [](TypeCoordonnees& c, const TAppelDeclare& a) {
                 // In each pair the first lambda serves the company that has no contact details
                 // yet and the second the one that has. Both must read the same parameter and
                 // reach the same field, or the first setting and the later ones would differ.
                 c.Adresse1 = Texte(a, u"AAdresse1");
               },
               [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                 s.ModifierAdresse1(n, Texte(a, u"AAdresse1"));
               }),
           Coord(
               u"ModifierAdresse2",
               [](TypeCoordonnees& c, const TAppelDeclare& a) {
                 c.Adresse2 = Texte(a, u"AAdresse2");
               },
               [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                 s.ModifierAdresse2(n, Texte(a, u"AAdresse2"));
               }),
           Coord(
               u"ModifierAdresse3",
               [](TypeCoordonnees& c, const TAppelDeclare& a) {
                 c.Adresse3 = Texte(a, u"AAdresse3");
               },
               [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                 s.ModifierAdresse3(n, Texte(a, u"AAdresse3"));
               }),
           Coord(
               u"ModifierAdresse4",
               [](TypeCoordonnees& c, const TAppelDeclare& a) {
                 c.Adresse4 = Texte(a, u"AAdresse4");
               },
               [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                 s.ModifierAdresse4(n, Texte(a, u"AAdresse4"));
               }),
           Coord(
               u"ModifierCodePostal",
               [](TypeCoordonnees& c, const TAppelDeclare& a) {
                 // The postal code is a text, which keeps a leading zero: 01000 would become 1000
                 // as a number.
                 c.CodePostal = Texte(a, u"ACodePostal");
               },
               [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                 s.ModifierCodePostal(n, Texte(a, u"ACodePostal"));
               }),
           Coord(
               u"ModifierVille",
               [](TypeCoordonnees& c, const TAppelDeclare& a) {
                 c.NumeroVille = Nombre(a, u"ANumeroVille");
               },
               [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                 s.ModifierNumeroVille(n, Nombre(a, u"ANumeroVille"));
               }),
           Coord(
               u"ModifierPays",
               [](TypeCoordonnees& c, const TAppelDeclare& a) {
                 c.NumeroPays = Nombre(a, u"ANumeroPays");
               },
               [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                 s.ModifierNumeroPays(n, Nombre(a, u"ANumeroPays"));
               }),
           Coord(
               u"ModifierTelFixe",
               [](TypeCoordonnees& c, const TAppelDeclare& a) {
                 c.TelephoneFixe = Texte(a, u"ATelFixe");
               },
               [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                 s.ModifierTelephoneFixe(n, Texte(a, u"ATelFixe"));
               }),
           Coord(
               u"ModifierTelMobile",
               [](TypeCoordonnees& c, const TAppelDeclare& a) {
                 // The mobile number has a type of its own, so it is read with Parametre directly
                 // and not through Texte.
                 c.TelephonePortable = Parametre<TypeTelephonePortable>(a, u"ATelMobile");
               },
               [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                 s.ModifierTelephonePortable(n, Parametre<TypeTelephonePortable>(a, u"ATelMobile"));
               },
               true),
           Coord(
               u"ModifierFax",
               [](TypeCoordonnees& c, const TAppelDeclare& a) {
                 c.AutreTelephone = Texte(a, u"AFax");
               },
               [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                 s.ModifierAutreTelephone(n, Texte(a, u"AFax"));
               }),
           Coord(
               u"ModifierEMail",
               [](TypeCoordonnees& c, const TAppelDeclare& a) { c.Email = Texte(a, u"AEMail"); },
               [](IServiceCoordonnees& s, uint32_t n, const TAppelDeclare& a) {
                 // The service takes a further argument here, given as true. The creating lambda
                 // has no counterpart for it and just fills the field.
                 s.ModifierEmail(n, Texte(a, u"AEMail"), true);
               }),
           {.Methode = u"ModifierDomaineProfessionnel",
            .Genre = Modification,
            .Champ = u"NumeroDomaineProfessionnel"},
           {.Methode = u"ModifierDomaineProfessionnelTableau",
            .Genre = Modification,
            .Champ = u"NumeroDomaineProfessionnel",
            .Tableau = true},
           {.Methode = u"ModifierRaisonSociale", .Genre = Modification},
           {.Methode = u"ModifierNoSIRET", .Genre = Modification},
           {.Methode = u"ModifierNoAPE", .Genre = Modification},
           {.Methode = u"ModifierNoURSSAF", .Genre = Modification},
           {.Methode = u"ModifierCompagnieAssurance",
            .Genre = Modification,
            .Champ = u"NumeroCompagnieAssurance"},
           {.Methode = u"ModifierPoliceAssurance", .Genre = Modification},
           {.Methode = u"ModifierHebergement", .Genre = Modification},
           {.Methode = u"InverserHebergement",
            .Genre = Modification,
            .Remplacer = &InverserHebergement},
           {.Methode = u"ModifierCommentaire", .Genre = Modification},
           {.Methode = u"ModifierMetiers", .Genre = Modification, .Remplacer = &ModifierMetiers},
           {.Methode = u"ModifierMetiersTableau",
            .Genre = Modification,
            .Tableau = true,
            .Remplacer = &ModifierMetiers},
           {.Methode = u"ModifierSiegeSocial",
            .Genre = Modification,
            .Champ = u"NumeroSiegeSocial"},
           {.Methode = u"ModifierCoordonneesSiegeSocial",
            .Genre = Modification,
            .Remplacer = &VersSiegeSocial<&CoordonneesDuSiege>},
           {.Methode = u"ModifierSiegeSocialSurModele",
            .Genre = Modification,
            .Remplacer = &VersSiegeSocial<&SiegeSurModele>},
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .Avant = &AvantSuppression,
            .Apres = &ApresSuppression},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &AvantSuppression,
            .Apres = &ApresSuppression}},
      .Liens = {{u"ModifierVille", u"ANumeroVille", Villes},
                {u"ModifierPays", u"ANumeroPays", Pays},
                {u"ModifierDomaineProfessionnel", u"ANumeroDomaineProfessionnel", Domaines,
                 ZeroOuExistant},
                {u"ModifierDomaineProfessionnelTableau", u"ANumeroDomaineProfessionnel", Domaines,
                 ZeroOuExistant},
                {u"ModifierCompagnieAssurance", u"ANumeroCompagnieAssurance", Assurances},
                {u"ModifierMetiers", u"ATableauMetier.Elements", Metiers},
                {u"ModifierMetiersTableau", u"ATableauMetier.Elements", Metiers},
                {u"ModifierSiegeSocial", u"ANumeroSiegeSocial", Sieges, ZeroOuExistant},
                {.Methode = u"ModifierCoordonneesSiegeSocial",
                 .Parametre = u"ACoordonnees",
                 .Table = &TableSco<&TBaseXiSco::XiCoordonnees>,
                 .Enregistrement = true},
                {.Methode = u"ModifierSiegeSocialSurModele",
                 .Parametre = u"ASiegeSocial",
                 .Table = Sieges,
                 .Enregistrement = true},
                {.Methode = u"CreerSurModele",
                 .Parametre = u"AEntreprise",
                 .Table = &Entreprises,
                 .Enregistrement = true},
                {.Methode = u"Modifier",
                 .Parametre = u"AEntreprise",
                 .Table = &Entreprises,
                 .Enregistrement = true}},
  };
  return d;
}
// Takes the function and not its result, as the declaration object is built inside it.
TS_DECLARER_SERVICE(DeclarationServiceEntreprise);

}  // namespace tessaron
