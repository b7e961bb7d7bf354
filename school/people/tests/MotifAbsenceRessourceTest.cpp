// The resource absence motives: a class's status is its groups' and parts'
// too; a deletion takes the motive's absences, or nothing when one of them
// cannot go; a predefined motive is refused.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_MotifAbsenceRessource.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"
#include "school/people/tests/ProfesseurEssai.h"

namespace tessaron {
namespace {

using essai_professeur::Refus;
using G = TypeGenreRessource;

// The absences' service whose array deletion refuses once asked to.
class TAbsencesEssai : public essai_structure::TDouble,
                       public TNonApplicable_IServiceAbsenceRessource {
 public:
  TS_CLASSE(TAbsencesEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceAbsenceRessource)
  using TDouble::TDouble;
  // The row is deleted before the journal is told, and the order matters: when the journal is set
  // to fail, the first absence has already gone, so finding all of them afterwards proves that the
  // change was taken back.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> AAbsences,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t n : AAbsences) {
      B->XiAbsenceRessource()->Supprimer(n);
      J->Noter("Absence.Supprimer");
    }
    return nullptr;
  }
};

class MotifsAbsence : public ::testing::Test {
 protected:
  // The double is registered before a test fetches any service, so the motives' service finds it
  // when it deletes absences. The cast selects the interface base explicitly, as the class has
  // several bases.
  MotifsAbsence() {
    IPtr<IProxyServiceInvocable> p =
        Nouveau<essai_structure::TProxyDouble>(IServiceAbsenceRessource::IID);
    p->SetService(IPtr<IInterface>(static_cast<IServiceAbsenceRessource*>(
        Nouveau<TAbsencesEssai>(&*E.Base, &E.Journal).get())));
    E.Proxies.SetProxy(IServiceAbsenceRessource::IID, p);
  }
  IPtr<IServiceMotifAbsenceRessource> S() { return E.Service<IServiceMotifAbsenceRessource>(); }
  uint32_t Motif(const UString& ALibelle,
                 TypeOrigineCreationMotifAbsenceRessource AOrigine = OCMAR_Utilisateur) {
    TypeMotifAbsenceRessource m;
    E.Base->XiMotifAbsenceRessource()->ValeursParDefaut(m);
    m.Libelle = ALibelle;
    m.OrigineCreation = AOrigine;
    uint32_t n = 0;
    S()->CreerSurModele(m, n);
    return n;
  }
  // Each absence covers ADebut and the next place, so starts of 1, 10 and 20 give 1 to 2, 10 to 11
  // and 20 to 21, which never overlap for the one teacher.
  uint32_t Absence(uint32_t AMotif, uint32_t ADebut) {
    TypeAbsenceRessource a;
    E.Base->XiAbsenceRessource()->ValeursParDefaut(a);
    a.GenreRessource = G::Professeur;
    a.NumeroRessource = P;
    a.NumeroMotif = AMotif;
    a.PlaceDebut = ADebut;
    a.PlaceFin = ADebut + 1;
    return E.Refs.Creer(E.Base->XiAbsenceRessource(), a);
  }
  size_t AbsencesDe(uint32_t AMotif) {
    return E.Base->XiAbsenceRessource()->ListerAbsencesDeMotif(AMotif).size();
  }

  // E must stay declared before P: members are initialised in declaration order, and P's
  // initialiser creates its teacher through E.
  essai_professeur::TProfesseursEssai E;
  uint32_t P = E.Creer(u"Durand");
};

TEST_F(MotifsAbsence, StatutDUneClassePourSesGroupesEtSesParties) {
  const uint32_t m = Motif(u"Sortie");
  // The reference is taken once and read after both changes, so the checks see the table's current
  // record and not a copy from before.
  const TypeMotifAbsenceRessource& r = E.Base->XiMotifAbsenceRessource()->Article(m);
  S()->ModifierStatutMotifDeGenre(m, G::Classe, Administratif);
  for (G g : {G::Classe, G::Groupe, G::PartieDivision}) EXPECT_EQ(r.StatutMotif[g], Administratif);
  // The spreading goes one way. Changing the group's status afterwards leaves the class and the
  // parts at Administratif.
  S()->ModifierStatutMotifDeGenre(m, G::Groupe, Accompagnateur);
  EXPECT_EQ(r.StatutMotif[G::Groupe], Accompagnateur);
  EXPECT_EQ(r.StatutMotif[G::Classe], Administratif);
  EXPECT_EQ(r.StatutMotif[G::PartieDivision], Administratif);
}

// The motive goes with its three absences; when one cannot go, the motive
// stays with all of them.
TEST_F(MotifsAbsence, SuppressionAvecSesAbsences) {
  const uint32_t m = Motif(u"Sortie");
  for (uint32_t d : {1u, 10u, 20u}) Absence(m, d);
  // Makes the double fail at its first note, after one of the three absences is deleted. The count
  // of 3 below therefore needs that deletion undone.
  E.Journal.Echecs.insert("Absence.Supprimer");
  EXPECT_NE(Refus([&] { S()->Supprimer(m); }), "(rien)");
  EXPECT_TRUE(E.Base->XiMotifAbsenceRessource()->ArticleExiste(m));
  EXPECT_EQ(AbsencesDe(m), 3u);
  // With the failure lifted, the same call on the same motive succeeds, so the refusal left
  // nothing behind that blocks a second try.
  E.Journal.Echecs.clear();
  S()->Supprimer(m);
  EXPECT_FALSE(E.Base->XiMotifAbsenceRessource()->ArticleExiste(m));
  EXPECT_EQ(AbsencesDe(m), 0u);
}

// A predefined motive is refused and keeps its absences, but its fields change.
TEST_F(MotifsAbsence, UnMotifPredefiniResteMaisChange) {
  // The origin passed here is what sets this motive apart from those of the other tests, which
  // take the user origin by default.
  const uint32_t m = Motif(u"Maladie", OCMAR_Pre_Maladie);
  Absence(m, 1);
  EXPECT_EQ(Refus([&] { S()->Supprimer(m); }),
            "Le traitement n'est pas autorisé sur un article par défaut");
  // The double would delete the absence if it were called, so a count of 1 shows that the refusal
  // left it in place.
  EXPECT_EQ(AbsencesDe(m), 1u);
  S()->ModifierLibelle(m, u"Maladie longue");
  S()->ModifierCouleurMotif(m, 0x00FF00);
  S()->ModifierStatutDEP(m, depRaisonIndividuelle);
  const TypeMotifAbsenceRessource& r = E.Base->XiMotifAbsenceRessource()->Article(m);
  EXPECT_EQ(r.Libelle, u"Maladie longue");
  EXPECT_EQ(r.CouleurMotif, 0x00FF00);
  EXPECT_EQ(r.StatutDEP, depRaisonIndividuelle);
}

}  // namespace
}  // namespace tessaron
