// The remote contract of the report-card and grade-sheet layouts' services,
// typed from their contract: each interface under its GUID with its
// methods and parameter names in slot order, the right every change asks,
// and the declarations' registrations (the standard layout's refusals, the
// header numbers bound to the headers table).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/services/InterfaceInvocable.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_Bulletin.h"
#include "school/interfaces/structure/ServiceSco_MaquetteReleve.h"

namespace tessaron {
namespace contrat_maquettes {
namespace {

// Checks two remote interfaces against hand-written tables of what callers rely on. Methodes turns
// an interface's run-time description into a list of names and parameter names, and Comparer sets
// that list against the expected one, slot by slot. Declaration and Operation then find the
// service's registration, so that each test can also check which changes the standard layout
// refuses and which parameter is bound to the headers table. The grade-sheet test builds its
// expected list from Reglages and walks the same table again for the registrations, so one row
// there drives both checks.
struct TMethodeAttendue {
  std::string Nom;
  // Compared as a whole vector, so a parameter renamed, added, dropped or moved fails the test.
  std::vector<std::string> Parametres;
};

// The setters of a grade-sheet layout in slot order: their value
// parameters (after ANumeroMaquetteReleve), and whether the standard layout
// refuses them.
struct TReglageAttendu {
  // Serves twice: as the method's name in its slot, and as the key by which Operation finds the
  // registration.
  std::string Nom;
  // Leaves out the leading ANumeroMaquetteReleve, which the test puts in front of every row's
  // values.
  std::vector<std::string> Valeurs;
  // Compared with ControlerParDefaut when the operation is a plain one. It has to be false for an
  // operation that carries a Remplacer.
  bool RefuseSurLeStandard;
};
// Row order is part of the contract: the row at index i is expected in slot i + 4, since Creer
// holds slot 3. The 57 rows, with Creer before them and the two deletions after, make the 60
// methods the test counts, so a setter added to the interface needs its row at the matching place
// and a new count.
const std::vector<TReglageAttendu>& Reglages() {
  static const std::vector<TReglageAttendu> r = {
      {"ModifierLibelle", {"ALibelle"}, true},
      {"ModifierTitreReleve", {"ATitreReleve"}, false},
      {"ModifierTitreDevoirBareme", {"ATitreDevoirBareme"}, false},
      {"ModifierAfficherEnteteEtablissement", {"AAfficherEnteteEtablissement"}, false},
      {"ModifierNomEntete", {"ANomEntete"}, false},
      {"ModifierAfficherDestinataire", {"AAfficherDestinataire"}, false},
      {"ModifierDestinataireNomPlusPrenom", {"ADestinataireNomPlusPrenom"}, false},
      {"ModifierDestinataireFormatEnveloppe", {"ADestinataireFormatEnveloppe"}, false},
      {"ModifierAfficherCadreAdresse", {"AAfficherCadreAdresse"}, false},
      {"ModifierAfficherConseilDeClasse", {"AAfficherConseilDeClasse"}, false},
      {"ModifierAfficherMEF", {"AAfficherMEF"}, false},
      {"ModifierAfficher2ndPrenom", {"AAfficher2ndPrenom"}, false},
      {"ModifierAfficherEffectif", {"AAfficherEffectif"}, false},
      {"ModifierAfficherSanction", {"AAfficherSanction"}, false},
      {"ModifierAfficherPunition", {"AAfficherPunition"}, false},
      {"ModifierAfficherRetard", {"AAfficherRetard"}, false},
      {"ModifierAfficherAbsenceInjustifiees", {"AAfficherAbsenceInjustifiees"}, false},
      {"ModifierAfficherHCoursManquees", {"AAfficherHCoursManquees"}, false},
      {"ModifierAfficherAbsence", {"AAfficherAbsence"}, false},
      {"ModifierAfficherNaissance", {"AAfficherNaissance"}, false},
      {"ModifierAfficherPhotoEleve", {"AAfficherPhotoEleve"}, false},
      {"ModifierAfficherNoNational", {"AAfficherNoNational"}, false},
      {"ModifierAfficherRegime", {"AAfficherRegime"}, false},
      {"ModifierAfficherRedoublant", {"AAfficherRedoublant"}, false},
      {"ModifierAfficherEtabPrecedent", {"AAfficherEtabPrecedent"}, false},
      {"ModifierAfficherVilleEtabPrecedent", {"AAfficherVilleEtabPrecedent"}, false},
      {"ModifierAfficherProfPrincipal", {"AAfficherProfPrincipal"}, false},
      {"ModifierAfficherCommentaire", {"AAfficherCommentaire"}, false},
      {"ModifierAfficherCoefficients", {"AAfficherCoefficients"}, false},
      {"ModifierAfficherMoyenneDevoirs", {"AAfficherMoyenneDevoirs"}, false},
      {"ModifierAfficheMoyennesAnneeEtPeriode", {"AAfficheMoyennesAnneeEtPeriode"}, false},
      {"ModifierAfficheMoyennesInfEtSup", {"AAfficheMoyennesInfEtSup"}, false},
      {"ModifierAfficherAppreciations", {"AAfficherAppreciations"}, false},
      {"ModifierAfficherAppreciationParSousService",
       {"AAfficherAppreciationParSousService"},
       false},
      {"ModifierAfficherAppreciationPiedDeReleve", {"AAfficherAppreciationPiedDeReleve"}, false},
      {"ModifierAppliquerOrdreMatiereBulletin", {"AAppliquerOrdreMatiereBulletin"}, false},
      {"ModifierOrientationPortrait", {"AOrientationPortrait"}, false},
      {"ModifierAfficherSignature", {"AAfficherSignature"}, false},
      {"ModifierAfficherNomSignataire", {"AAfficherNomSignataire"}, false},
      {"ModifierAfficherCoSignature", {"AAfficherCoSignature"}, false},
      {"ModifierAfficherNomCoSignataire", {"AAfficherNomCoSignataire"}, false},
      {"ModifierAfficherDate", {"AAfficherDate"}, false},
      {"ModifierAfficherDateDevoir", {"AAfficherDate"}, false},
      {"ModifierAfficherMoyenneGenerale", {"AAfficherMoyenneGenerale"}, false},
      {"ModifierAfficherMoyenneClasse", {"AAfficherMoyenneClasse"}, false},
      {"ModifierAfficherClassement", {"AAfficherClassement"}, true},
      {"ModifierAfficherMention", {"AAfficherMention"}, false},
      {"ModifierTexteMention", {"ATexteMention"}, false},
      {"ModifierAjoutMentionNoDePage", {"AAjoutMentionNoDePage"}, false},
      {"ModifierNomSignataire", {"ANomSignataire"}, false},
      {"ModifierNomCoSignataire", {"ANomCoSignataire"}, false},
      {"ModifierAvecCadreEsthetiqueReleve", {"ABlocsPiedDeReleve", "AAvecCadre"}, false},
      {"ModifierCouleurFondEsthetiqueReleve", {"ABlocsPiedDeReleve", "ACouleur"}, false},
      {"ModifierAfficherCompetences", {"AAfficherCompetences"}, true},
      {"ModifierAfficherItemsValides", {"AAfficherItemsValides"}, true},
      {"ModifierAfficherEvaluations", {"AAfficherEvaluations"}, true},
      {"ModifierNumeroEntete", {"ANumeroEntete"}, false},
  };
  return r;
}

// Finds a registration by the service's name. It throws when there is none, so callers get a
// reference they need not test, and a service that was never registered fails the test at this
// point.
const TDeclarationService& Declaration(const char16_t* ANom) {
  for (const TDeclarationService* d : ServicesDeclares())
    if (d->Nom == ANom) return *d;
  throw Exception(u"service non déclaré");
}

// Looks the method up by name and returns null when the service does not declare it, hence the
// ASSERT_TRUE before each use. The pointer leads into ADeclaration's own list and is good only as
// long as that list is unchanged.
const TOperationDeclaree* Operation(const TDeclarationService& ADeclaration,
                                    const std::string& AMethode) {
  for (const TOperationDeclaree& o : ADeclaration.Operations)
    if (VersUtf8(o.Methode) == AMethode) return &o;
  return nullptr;
}

// The interface's methods as names and parameter names, each asking
// "Base.Modifier".
std::vector<TMethodeAttendue> Methodes(const TInterfaceInvocable& AInterface) {
  std::vector<TMethodeAttendue> r;
  for (const TInfoMethodeType& m : AInterface.Methodes()) {
    // An EXPECT and not an ASSERT, because gtest's ASSERT macros return without a value and cannot
    // stand in a function that returns one. A wrong right is reported under the method's name and
    // the walk goes on.
    EXPECT_EQ(m.Droit, u"Base.Modifier") << VersUtf8(m.Nom);
    TMethodeAttendue a{VersUtf8(m.Nom), {}};
    for (const TInfoParametreMethode& p : m.Parametres) a.Parametres.push_back(VersUtf8(p.Nom));
    r.push_back(std::move(a));
  }
  return r;
}

// Returns void so that it can use ASSERT. A failed size check leaves this function only: the
// calling test carries on with its later checks.
void Comparer(const std::vector<TMethodeAttendue>& AObtenues,
              const std::vector<TMethodeAttendue>& AAttendues) {
  // Has to come first: the loop indexes AObtenues by the expected list's positions and would read
  // past its end if the interface had fewer methods.
  ASSERT_EQ(AObtenues.size(), AAttendues.size());
  for (size_t i = 0; i < AAttendues.size(); ++i) {
    // The message gives the slot as counted from the start of the interface, whose first three
    // slots precede its own methods: index 0 is slot 3, index 7 is slot 10.
    EXPECT_EQ(AObtenues[i].Nom, AAttendues[i].Nom) << "slot " << i + 3;
    EXPECT_EQ(AObtenues[i].Parametres, AAttendues[i].Parametres) << AAttendues[i].Nom;
  }
}

TEST(ContratBulletin, HuitMethodesDansLOrdreDesEmplacements) {
  // The null pointer only carries the interface's type to the lookup; no service is created for
  // this test.
  const TInterfaceInvocable& i = InterfaceInvocableDe(static_cast<IServiceBulletin*>(nullptr));
  // Compared as text, so the literal keeps the braces and capitals that VersTexte writes.
  EXPECT_EQ(VersUtf8(i.Guid.VersTexte()), "{78CFFC0D-4FAB-4FB8-A65F-3202DE0C4400}");
  // The total includes the three leading slots, so the eight methods listed below give 11.
  EXPECT_EQ(i.NombreMethodes, 3 + 8);
  Comparer(Methodes(i), {{"CreerSurModele", {"ABulletin", "ANumeroCree"}},
                         {"Creer", {"ANom", "ANumeroCree"}},
                         {"Modifier", {"ANumeroBulletin", "ABulletin"}},
                         {"ModifierNom", {"ANumeroBulletin", "ANom"}},
                         {"ModifierNumeroEntete", {"ANumeroBulletin", "ANumeroEntete"}},
                         {"ModifierPublicationStage", {"ANumeroBulletin", "ABulletin"}},
                         {"Supprimer", {"ANumeroBulletin"}},
                         {"SupprimerTableau", {"ATableauBulletins", "AOption"}}});
  const TDeclarationService& d = Declaration(u"TServiceBulletin");
  // The whole-record changes and the header skip the standard layout's
  // refusal; its name and deletion do not.
  for (const auto& [m, c] :
       std::vector<std::pair<std::string, bool>>{{"Modifier", false},
                                                 {"ModifierPublicationStage", false},
                                                 {"ModifierNumeroEntete", false},
                                                 {"ModifierNom", true},
                                                 {"Supprimer", true},
                                                 {"SupprimerTableau", true}}) {
    const TOperationDeclaree* o = Operation(d, m);
    // Stops the test before the next line reads through a null pointer; the message names the
    // method that is not declared.
    ASSERT_TRUE(o) << m;
    EXPECT_EQ(o->ControlerParDefaut, c) << m;
  }
  // Exactly one link is expected, and the assertion also protects the reads of Liens[0] below.
  ASSERT_EQ(d.Liens.size(), 1u);
  EXPECT_EQ(d.Liens[0].Methode, u"ModifierNumeroEntete");
  EXPECT_EQ(d.Liens[0].Parametre, u"ANumeroEntete");
  EXPECT_EQ(d.Liens[0].Controle, TypeControleLien::Existant);
}

TEST(ContratMaquetteReleve, SoixanteMethodesDansLOrdreDesEmplacements) {
  const TInterfaceInvocable& i =
      InterfaceInvocableDe(static_cast<IServiceMaquetteReleve*>(nullptr));
  EXPECT_EQ(VersUtf8(i.Guid.VersTexte()), "{2F55CB2A-D529-4360-BA80-3391F81E07E8}");
  EXPECT_EQ(i.NombreMethodes, 3 + 60);
  // The expected list is put together in slot order: the creation, the setters of Reglages, then
  // the two deletions.
  std::vector<TMethodeAttendue> LAttendues{{"Creer", {"ALibelle", "ANumeroCree"}}};
  for (const TReglageAttendu& g : Reglages()) {
    TMethodeAttendue m{g.Nom, {"ANumeroMaquetteReleve"}};
    // For ModifierAvecCadreEsthetiqueReleve this gives ANumeroMaquetteReleve, ABlocsPiedDeReleve,
    // AAvecCadre: the layout's number first, then the row's values in their order.
    m.Parametres.insert(m.Parametres.end(), g.Valeurs.begin(), g.Valeurs.end());
    LAttendues.push_back(std::move(m));
  }
  LAttendues.push_back({"Supprimer", {"ANumeroMaquetteReleve"}});
  LAttendues.push_back({"SupprimerTableau", {"ATableauMaquettesReleve", "AOption"}});
  Comparer(Methodes(i), LAttendues);

  // Each setter is declared; a plain one refuses the standard layout as the
  // contract says, one replaced whole checks the article alone.
  const TDeclarationService& d = Declaration(u"TServiceMaquetteReleve");
  for (const TReglageAttendu& g : Reglages()) {
    const TOperationDeclaree* o = Operation(d, g.Nom);
    ASSERT_TRUE(o) << g.Nom;
    EXPECT_EQ(o->Genre, TypeOperationDeclaree::Modification) << g.Nom;
    if (o->Remplacer) {
      // For a replaced operation the default check is not compared with the table; the row itself
      // must not claim a refusal. Marking such a setter true in Reglages therefore fails here.
      EXPECT_FALSE(g.RefuseSurLeStandard) << g.Nom;
    } else {
      EXPECT_EQ(o->ControlerParDefaut, g.RefuseSurLeStandard) << g.Nom;
    }
  }
  // The deletions are not rows of Reglages, so their refusal on the standard layout is checked
  // apart from the setters'.
  for (const char* m : {"Supprimer", "SupprimerTableau"}) {
    const TOperationDeclaree* o = Operation(d, m);
    ASSERT_TRUE(o) << m;
    EXPECT_TRUE(o->ControlerParDefaut) << m;
  }
  ASSERT_EQ(d.Liens.size(), 1u);
  EXPECT_EQ(d.Liens[0].Methode, u"ModifierNumeroEntete");
  EXPECT_EQ(d.Liens[0].Parametre, u"ANumeroEntete");
}

}  // namespace
}  // namespace contrat_maquettes
}  // namespace tessaron
