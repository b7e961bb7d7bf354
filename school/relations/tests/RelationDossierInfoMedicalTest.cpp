// The edit of a pupil's medical items beyond the frame: a pupil without a
// record gets one first; a failing item undoes the whole edit under the
// cancelling policy and, under the others, is not reported to the caller but
// written to the exception journal by Idents, never with a medical text; a
// remote caller without the health right is refused every operation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "database/tests/BaseTransEssai.h"
#include "essais/RefusEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/TraceSimple.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/frame/tests/JournalExceptionsEssai.h"
#include "school/interfaces/life/ServiceSco_RelationDossierInfoMedical.h"
#include "school/model/life/TableSco_InfoMedicale.h"
#include "school/model/life/TableSco_RelationDossierInfoMedical.h"
#include "school/model/people/ImplDroitDeKIV.h"
#include "school/relations/tests/ClientDistantEssai.h"
#include "school/relations/tests/DoublesVieScolaireEssai.h"

namespace tessaron {
namespace essai_relation_dossier_info_medical {

using essai::Refus;

// Joins a base with transactions, the real service under test, doubles for its neighbours and a
// journal that can be read back. Pupil E starts without a medical record; X and Y are two medical
// items.
class RelationDossierInfoMedical : public ::testing::Test {
 public:
  RelationDossierInfoMedical() {
    // The transactions are attached so that an edit under the cancelling policy can be undone as a
    // whole.
    TSetupBaseXi::SetBaseTrans(&*Base, Transactions.get());
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    essai_vie_scolaire::InscrireDoubles(&Proxies, &*Base);
    S = Proxies.GetService<IServiceRelationDossierInfoMedical>();
    TypeEleve e;
    Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = u"E1";
    E = Refs.Creer(Base->XiEleve(), e);
    for (uint32_t* i : {&X, &Y}) {
      TypeInfoMedicale r;
      Base->XiInfoMedicale()->ValeursParDefaut(r);
      // The label is a marker: its two words are searched for later in messages, journal and
      // trace. The row count makes the two labels differ.
      r.Libelle = u"Canari-allergie " + U(std::to_string(Base->XiInfoMedicale()->NbArticles()));
      *i = Refs.Creer(Base->XiInfoMedicale(), r);
    }
  }
  ~RelationDossierInfoMedical() override {
    // The service goes first, then the list is detached and emptied; the transactions are detached
    // from the base last.
    S = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
  }
  // 0 as long as the pupil has no record. Read from the table at each call, so it follows an edit
  // or its undoing.
  uint32_t Dossier() const { return Base->XiEleve()->Article(E).NumeroDossierMedical; }
  // Item numbers in the order given by the table's listing. Without a record the answer is empty
  // and the table is not asked about record 0.
  std::vector<uint32_t> Infos() const {
    std::vector<uint32_t> l;
    if (Dossier() == 0) return l;
    for (uint32_t n : Base->XiRelationDossierInfoMedical()->ListerParDossier(Dossier()))
      l.push_back(Base->XiRelationDossierInfoMedical()->Article(n).NumeroInfoMedicale);
    return l;
  }

  TBaseScoEssai Base;
  // Built from Base, which must therefore stay declared above it: members are initialised in the
  // order of their declaration.
  IPtr<TBaseTransEssai> Transactions = Nouveau<TBaseTransEssai>(&*Base);
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  TJournalExceptionsInscrit Journal;
  IPtr<IServiceRelationDossierInfoMedical> S;
  uint32_t E = 0, X = 0, Y = 0;
};

TEST_F(RelationDossierInfoMedical, UnElevesSansDossierEnRecoitUn) {
  // Two items to add and none to remove. The record is created on the way, with an empty doctor's
  // name.
  S->ModifierInfosMedicalesDeLEleve(E, std::vector<uint32_t>{X, Y}, {}, OOT_AnnulerSiErreur);
  ASSERT_NE(Dossier(), 0u);
  EXPECT_EQ(Base->XiDossierMedical()->Article(Dossier()).NomMedecin, u"");
  EXPECT_EQ(Infos(), (std::vector<uint32_t>{X, Y}));
  EXPECT_TRUE(Journal.Entrees().empty());
}

TEST_F(RelationDossierInfoMedical, UnElementQuiEchoueSelonLaPolitique) {
  // X twice: its second link is refused by the table.
  const std::vector<uint32_t> LDeuxFois{X, X};
  // The first X could be linked, the second cannot. Everything is undone, including the record
  // just created: the pupil is back to 0 and the record table is empty. The caller gets the error,
  // so the journal has nothing to tell.
  EXPECT_ANY_THROW(S->ModifierInfosMedicalesDeLEleve(E, LDeuxFois, {}, OOT_AnnulerSiErreur));
  EXPECT_EQ(Dossier(), 0u);
  EXPECT_EQ(Base->XiDossierMedical()->NbArticles(), 0);
  EXPECT_TRUE(Journal.Entrees().empty());

  for (TypeOptionOperationTableau o : {OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
    SCOPED_TRACE(int(o));
    // Emptied for each policy, since exactly one entry is expected per pass.
    Journal.Entrees().clear();
    // X is also in the list to remove. On the second pass it is still linked from the first; one
    // failure instead of two shows that removals come before additions. On the first pass,
    // removing an item that is not linked yet adds no entry.
    S->ModifierInfosMedicalesDeLEleve(E, LDeuxFois, std::vector<uint32_t>{X}, o);
    EXPECT_EQ(Infos(), std::vector<uint32_t>{X});
    ASSERT_EQ(Journal.Entrees().size(), 1u);
    const TJournalExceptionsEssai::TEntree& j = Journal.Entrees()[0];
    EXPECT_EQ(j.Contexte, "IServiceRelationDossierInfoMedical.ModifierInfosMedicalesDeLEleve");
    EXPECT_EQ(j.Message,
              "Ajout non effectué : élève " + std::to_string(Base->XiEleve()->GetIdent(E)) +
                  ", dossier " + std::to_string(Base->XiDossierMedical()->GetIdent(Dossier())) +
                  ", information " + std::to_string(Base->XiInfoMedicale()->GetIdent(X)));
    // The canary: no medical text reaches the journal.
    EXPECT_EQ(j.Message.find("Canari"), std::string::npos);
  }
}

// Over the dispatch, the rights object answering for the connection's user
// as the server's does: a teacher and a consultation are refused each kind
// of operation before any change, the refusal and the network trace at its
// highest level holding no medical text; a staff user and the supervisor
// are served.
TEST_F(RelationDossierInfoMedical, DistantSelonLeDroitSante) {
  // The pupil gets a record beforehand, so a refusal cannot come from a missing one.
  TypeDossierMedical f;
  Base->XiDossierMedical()->ValeursParDefaut(f);
  const uint32_t d = Refs.Creer(Base->XiDossierMedical(), f);
  TypeEleve e = Base->XiEleve()->Article(E);
  e.NumeroDossierMedical = d;
  Base->XiEleve()->Modifier(E, e);
  // The process number in the folder name keeps runs at the same time from sharing a trace file.
  const std::filesystem::path LDossier =
      std::filesystem::temp_directory_path() / ("dossier-medical-" + std::to_string(::getpid()));
  std::filesystem::create_directories(LDossier);
  const std::filesystem::path LFichier = LDossier / "trace.txt";

  struct Cas {
    const char* Nom;
    TypeIdentiteDroits Identite;
    bool Accorde;
  };
  const Cas LCas[] = {
      {"un professeur", {.Statut = CStatutDroitAutoriseModif, .NumeroProfesseur = 7}, false},
      {"une consultation", {.Statut = CStatutDroitAutoriseConsult, .NumeroUtilisateur = 3}, false},
      {"un personnel qui modifie",
       {.Statut = CStatutDroitAutoriseModif, .NumeroUtilisateur = 3},
       true},
      {"le superviseur", {.Statut = CStatutDroitAutoriseModif, .EstSuperviseur = true}, true},
  };
  std::vector<std::string> LMessages;
  {
    // The trace object lives in this block, so it is gone before its file is read back below.
    TTraceSimple t(KTraceReseau, U(LFichier.string()), false, 10, false);
    t.Activer(10);
    for (const Cas& c : LCas) {
      SCOPED_TRACE(c.Nom);
      IPtr<TDroitDeKIV> LDroits = Nouveau<TDroitDeKIV>();
      LDroits->Initialiser(c.Identite, TypeDroitsKIV(), nullptr);
      // Registered for the length of one pass: each case answers with its own rights, and they are
      // withdrawn before the next case sets up its own.
      TInscriptionExtensions LInscription(IDroitDeKIV::IID,
                                          IPtr<IInterface>(static_cast<IDroitDeKIV*>(&*LDroits)));
      // A served case leaves Y linked, so the links are emptied and each pass starts with X alone.
      for (uint32_t n : Base->XiRelationDossierInfoMedical()->ListerParDossier(d))
        Base->XiRelationDossierInfoMedical()->Supprimer(n);
      TypeRelationDossierInfoMedical r;
      Base->XiRelationDossierInfoMedical()->ValeursParDefaut(r);
      r.NumeroDossierMedical = d;
      r.NumeroInfoMedicale = X;
      const uint32_t R = Refs.Creer(Base->XiRelationDossierInfoMedical(), r);
      // Taken now because a served case deletes this row. The remote calls name articles by Ident,
      // while the tables here are read by number.
      const uint32_t LIdentR = Base->XiRelationDossierInfoMedical()->GetIdent(R);

      essai_client_distant::TClientEssai LClient(&*Base, false);
      IPtr<IServiceRelationDossierInfoMedical> s =
          LClient.Service<IServiceRelationDossierInfoMedical>();
      const std::vector<uint32_t> LAjout{Base->XiInfoMedicale()->GetIdent(Y)};
      const std::vector<uint32_t> LRetrait{LIdentR};
      // A braced list is evaluated from left to right, so the four operations run in this order:
      // add Y, mark X's link, mark the links of the pupil, delete X's link.
      const std::vector<std::string> LRefus = {
          Refus([&] {
            s->CreerTableau(Base->XiDossierMedical()->GetIdent(d), LAjout, OOT_ContinuerSiErreur);
          }),
          Refus([&] { s->ModifierConfidentialite(LIdentR, true); }),
          Refus([&] {
            s->ModifierConfidentialiteDesInfosMedicalesDeLEleve(Base->XiEleve()->GetIdent(E), true);
          }),
          Refus([&] { s->SupprimerTableau(LRetrait, OOT_ContinuerSiErreur); }),
      };
      // Messages are gathered over the cases and searched together at the end.
      LMessages.insert(LMessages.end(), LRefus.begin(), LRefus.end());
      // Refus gives "(rien)" when nothing was thrown, which is how a served call reads here.
      for (const std::string& m : LRefus)
        EXPECT_EQ(m, c.Accorde ? "(rien)" : "Droits insuffisants");
      if (c.Accorde) {
        // X, plus Y, minus X leaves Y. Y's link is confidential through the third call, since the
        // second one touched X's link alone.
        EXPECT_EQ(Infos(), std::vector<uint32_t>{Y});
        const uint32_t n = Base->XiRelationDossierInfoMedical()->TrouverParDossierEtInfo(d, Y);
        ASSERT_NE(n, 0u);
        EXPECT_TRUE(Base->XiRelationDossierInfoMedical()->Article(n).Confidentiel);
      } else {
        // All four calls were refused: X is still the one link, Y was not added, and the row is
        // not marked.
        EXPECT_EQ(Infos(), std::vector<uint32_t>{X});
        EXPECT_FALSE(Base->XiRelationDossierInfoMedical()->Article(R).Confidentiel);
      }
    }
  }
  std::ifstream LLecture(LFichier);
  std::stringstream LTexte;
  LTexte << LLecture.rdbuf();
  // Both words of the label are searched for separately, so half a label would be found too, in
  // the trace, in the messages and in the journal entries.
  for (const char* LSecret : {"Canari", "allergie"}) {
    SCOPED_TRACE(LSecret);
    EXPECT_EQ(LTexte.str().find(LSecret), std::string::npos);
    for (const std::string& m : LMessages) EXPECT_EQ(m.find(LSecret), std::string::npos);
    for (const auto& j : Journal.Entrees())
      EXPECT_EQ((j.Contexte + j.Classe + j.Message).find(LSecret), std::string::npos);
  }
  std::filesystem::remove_all(LDossier);
}

}  // namespace essai_relation_dossier_info_medical
}  // namespace tessaron
