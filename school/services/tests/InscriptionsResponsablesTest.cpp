// The wire contract of the responsibles', staging responsibles' and towns'
// interfaces: their GUIDs, methods in slot order (from slot 3), and the
// right each remote method asks; the in-process ones ask none.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/services/InterfaceInvocable.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/interfaces/people/ServiceSco_ResponsableGEP.h"
#include "school/interfaces/structure/ServiceSco_Ville.h"

namespace tessaron {
namespace essai_inscriptions_responsables {
namespace {

// The expected contract of one interface. Rights are left out on purpose of the comparison: they
// follow a rule by method name, which the second test applies.
struct Cas {
  const char* Nom;
  TGUID Guid;
  // The expected text must match the printed form exactly, braces and capitals included, because
  // the first test compares strings.
  const char* Texte;
  // Position matters: entry k stands for slot k + 3. In the responsibles' list ModifierSurModele
  // has index 3 and so slot 6.
  std::vector<std::string> Methodes;
};

// Built at the first call and kept, so it does not depend on the order in which other source files
// initialise their statics. A name inserted anywhere but at the end shifts the slot of each name
// after it.
const Cas& Responsable() {
  static const Cas c{"IServiceResponsable",
                     IServiceResponsable::IID,
                     "{26482D83-A4FC-4BD9-8887-A4F9CEDB65AB}",
                     {"Creer",
                      "CreerAvecInfosComplet",
                      "CreerAvecInfosCompletAuthDefaut",
                      "ModifierSurModele",
                      "ModifierSurModeleAvecCoordonnees",
                      "ModifierNom",
                      "ModifierPrenoms",
                      "ModifierCivilite",
                      "ModifierCiviliteTableau",
                      "ModifierAdresse1",
                      "ModifierAdresse2",
                      "ModifierAdresse3",
                      "ModifierAdresse4",
                      "ModifierCodePostal",
                      "ModifierVille",
                      "ModifierPays",
                      "ModifierEmail",
                      "ModifierTelephoneFixe",
                      "ModifierTelephonePortable",
                      "ModifierIndicatif",
                      "ModifierTelephoneBureau",
                      "ModifierLogin",
                      "ModifierLoginSelonModeTableau",
                      "ModifierMotDePasse",
                      "ModifierMotDePasseAleatoireTableau",
                      "ModifierLoginENT",
                      "ModifierLoginCAS",
                      "ModifierSituation",
                      "ModifierSituationTableau",
                      "ModifierProfession",
                      "ModifierProfessionTableau",
                      "ModifierAutorisationEmail",
                      "ModifierAutorisationEmailTableau",
                      "ModifierAutorisationSMS",
                      "ModifierAutorisationSMSTableau",
                      "ModifierAutorisationCourrierPapier",
                      "ModifierAutorisationCourrierPapierTableau",
                      "ModifierIdPrv",
                      "ModifierAdressePrivee",
                      "ModifierNbEnfantsACharge",
                      "ModifierNbEnfantsSecondDegre",
                      "ModifierNbEnfantsEtablissement",
                      "AffecterAuthentifiantInitialDeGenre",
                      "AffecterAuthentifiantParDefaut",
                      "AffecterAuthentifiantENTParDefaut",
                      "AffecterAuthentifiantCASParDefaut",
                      "ModifierAuthentifiant",
                      "ModifierAuthentifiantENT",
                      "ModifierAuthentifiantImportENT",
                      "ModifierAuthentifiantCAS",
                      "ModifierCoordonnees",
                      "ModifierEstDelegue",
                      "ModifierEstDelegueTableau",
                      "ModifierDestinataireInfosGenerales",
                      "ModifierDestinataireInfosGeneralesTableau",
                      "EnleverContraintesDelegue",
                      "ChangerStatutDelegue",
                      "ChangerStatutDelegueTableau",
                      "ReserverIdPrvSiNonAttribue",
                      "ModifierPaysTableau",
                      "ModifierVilleTableau",
                      "ModifierIndicatifTableau",
                      "ModifierLoginENTTableau",
                      "ReinitialiserDestinatairesSMS",
                      "ReinitialiserDestinatairesSMSPourResponsablesDEleves",
                      "ReinitialiserDestinatairesSMSPourResponsables",
                      "SupprimerNonDeleguesSansEleve",
                      "Supprimer",
                      "SupprimerTableau",
                      "ModifierIdentSconet"}};
  // The caller may keep the address of this static, as the first test does.
  return c;
}

// Many names are shared with the responsibles' interface, but the order is its own: here
// ModifierProfession comes before ModifierSituation, there it comes after. A list cannot be copied
// from one to the other.
const Cas& ResponsableGEP() {
  static const Cas c{"IServiceResponsableGEP",
                     IServiceResponsableGEP::IID,
                     "{23ABD12F-F3D6-4EEA-AE9F-0F9BA35F5F75}",
                     {"CreerSurModele",
                      "ModifierSurModele",
                      "ModifierAdresse1",
                      "ModifierAdresse2",
                      "ModifierAdresse3",
                      "ModifierAdresse4",
                      "ModifierCodePostal",
                      "ModifierLibelleVille",
                      "ModifierDepartement",
                      "ModifierPays",
                      "ModifierVille",
                      "ModifierProfession",
                      "ModifierProfessionTableau",
                      "ModifierSituation",
                      "ModifierSituationTableau",
                      "ModifierEmail",
                      "ModifierTelephone",
                      "ModifierTelephonePortable",
                      "ModifierAutreTelephone",
                      "ModifierCivilite",
                      "ModifierCiviliteTableau",
                      "ModifierAvecSMS",
                      "ModifierAdressePrivee",
                      "ModifierIdPrv",
                      "Supprimer",
                      "SupprimerTableau",
                      "SupprimerTous",
                      "ModifierIdentSconet"}};
  return c;
}

// Supprimer, in the last slot, is the one method here for which the second test expects the
// administrator's right.
const Cas& Ville() {
  static const Cas c{"IServiceVille",
                     IServiceVille::IID,
                     "{9B8DEE35-3A1F-41B4-8069-16DFB968B8DE}",
                     {"CreerSurModele", "Creer", "TrouverOuModifierOuCreerVille", "ModifierLibelle",
                      "ModifierDepartement", "ModifierCodeCommuneInsee", "Supprimer"}};
  return c;
}

// Keeps the order of Methodes() and drops parameters and rights, so a change of a method's
// parameters alone does not show in this comparison.
std::vector<std::string> Noms(const TInterfaceInvocable& i) {
  std::vector<std::string> r;
  for (const TInfoMethodeType& m : i.Methodes()) r.push_back(VersUtf8(m.Nom));
  return r;
}

// Fixes the names and their order for three interfaces. The test of rights relies on it, since it
// tells methods apart by name alone.
TEST(InscriptionsResponsables, GuidsEtMethodesDansLOrdreDesEmplacements) {
  // The loop goes over pointers to the statics, which avoids copying the long lists of names.
  for (const Cas* c : {&Responsable(), &ResponsableGEP(), &Ville()}) {
    SCOPED_TRACE(c->Nom);
    // Here the GUID is turned into text and compared with the literal, so the printed form is
    // checked along with the value.
    EXPECT_EQ(VersUtf8(c->Guid.VersTexte()), c->Texte);
    const TInterfaceInvocable* i = InterfaceInvocable(c->Guid);
    // Ends the test if the interface is not registered, since the next line dereferences the
    // pointer.
    ASSERT_NE(i, nullptr);
    // Compares length and order too: a missing, added or moved method fails even when the other
    // names are right.
    EXPECT_EQ(Noms(*i), c->Methodes);
  }
}

// Logins, passwords and login records an administrator's, as the complete
// creation, the deletions and the whole-base treatments (the selective SMS
// resets check inside when they reach everyone); every other remote method
// a modifying user's; the in-process interfaces none.
TEST(InscriptionsResponsables, UnDroitParMethodeDistante) {
  // The exceptions to the usual right, matched by exact name. ModifierLoginENT and
  // ModifierLoginENTTableau therefore need an entry each, and ReinitialiserDestinatairesSMS being
  // listed does not cover ReinitialiserDestinatairesSMSPourResponsables, which stays with
  // Base.Modifier.
  const std::set<std::string> LAdministrateur = {"CreerAvecInfosComplet",
                                                 "ModifierLogin",
                                                 "ModifierLoginSelonModeTableau",
                                                 "ModifierMotDePasse",
                                                 "ModifierMotDePasseAleatoireTableau",
                                                 "ModifierLoginENT",
                                                 "ModifierLoginCAS",
                                                 "AffecterAuthentifiantInitialDeGenre",
                                                 "AffecterAuthentifiantParDefaut",
                                                 "AffecterAuthentifiantENTParDefaut",
                                                 "AffecterAuthentifiantCASParDefaut",
                                                 "ModifierAuthentifiant",
                                                 "ModifierAuthentifiantENT",
                                                 "ModifierAuthentifiantImportENT",
                                                 "ModifierAuthentifiantCAS",
                                                 "ModifierLoginENTTableau",
                                                 "ReinitialiserDestinatairesSMS",
                                                 "SupprimerNonDeleguesSansEleve",
                                                 "Supprimer",
                                                 "SupprimerTableau"};
  // The loop runs over the registered methods, not over the set, so a newly added method is
  // checked without touching this test. Until its name is put in the set it is expected to ask
  // Base.Modifier. The lookup is dereferenced directly and so needs the interface to be
  // registered.
  for (const TInfoMethodeType& m : InterfaceInvocable(IServiceResponsable::IID)->Methodes()) {
    // Converted once, to serve both the search in the set and the failure message.
    const std::string n = VersUtf8(m.Nom);
    // ModifierLogin is in the set and must ask AdministrateurOuSuperviseur; ModifierNom is not and
    // must ask Base.Modifier. A method with an empty right fails either way.
    EXPECT_EQ(VersUtf8(m.Droit),
              LAdministrateur.contains(n) ? "AdministrateurOuSuperviseur" : "Base.Modifier")
        << n;
  }
  // With a single exception no set is needed. Creer, for example, must ask Base.Modifier.
  for (const TInfoMethodeType& m : InterfaceInvocable(IServiceVille::IID)->Methodes())
    EXPECT_EQ(VersUtf8(m.Droit),
              m.Nom == u"Supprimer" ? "AdministrateurOuSuperviseur" : "Base.Modifier");
  // For these two the right must be empty, so giving one of their methods even the usual
  // Base.Modifier fails. IServiceIntegriteVille has no list of names in the first test; its rights
  // are all that is checked of it here.
  for (const TGUID& g : {IServiceResponsableGEP::IID, IServiceIntegriteVille::IID})
    for (const TInfoMethodeType& m : InterfaceInvocable(g)->Methodes())
      EXPECT_TRUE(m.Droit.empty()) << VersUtf8(m.Nom);
}

}  // namespace
}  // namespace essai_inscriptions_responsables
}  // namespace tessaron
