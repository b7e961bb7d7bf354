// Assessments through the built server program, on the realistic school its
// writer wrote: a user who may modify the base creates an assessment of a
// class service in one of its periods, enters three grades, gives it a
// model answer and reads that answer back. After a restart the assessment
// holds its grades, its average and deviations, and its teacher's aggregate
// has grown by exactly its share.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/serialisation/BinaryFormatter.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/grading/ServiceSco_Devoir.h"
#include "school/interfaces/grading/ServiceSco_NoteDEleve.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/interfaces/structure/ServiceSco_MetaMatiere.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/CumulsProfesseur.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/queries/grading/RequetesServiceNotation.h"

namespace tessaron {
namespace devoirs_servis {
namespace {

namespace fs = std::filesystem;

constexpr uint16_t N(uint32_t AEntier) {
  return note::ComposerNote(AEntier, 0);
}

// A class service active in a period, its subject, three of its pupils
// then (Idents), a day of the period, and its teacher and level (Idents).
struct TChoix {
  uint32_t Service = 0, Matiere = 0, Periode = 0;
  std::vector<uint32_t> Eleves;
  TDateTime Date = 0;
  note::TCleAgregat Cle;  // of Idents, the subject group the client's
};

// The key's numbers of one base as Idents (ADeNumeros) or back.
note::TCleAgregat Convertir(TBaseXiSco* b, const note::TCleAgregat& ACle, bool ADeNumeros) {
  auto f = [&](TXiClientServeur_* t, uint32_t x) {
    return ADeNumeros ? t->GetIdent(x) : t->GetNumeroParIdent(x);
  };
  return {f(b->XiProfesseur(), ACle.Professeur), f(b->XiMetaMatiere(), ACle.MetaMatiere),
          f(b->XiNiveau(), ACle.Niveau)};
}

// The four sums of the aggregate row of the key (of numbers), "none"
// without one.
std::string Sommes(const TypeRelationProfMetaMatiere& r) {
  return std::to_string(r.Moyennes) + " " + std::to_string(r.EcartsSup) + " " +
         std::to_string(r.EcartsInf) + " " + std::to_string(r.Coefficients);
}
std::string Agregat(TBaseXiSco* b, const note::TCleAgregat& ACle) {
  const uint32_t n = note::ChercherAgregat(b->XiRelationProfMetaMatiere(), ACle);
  return n ? Sommes(b->XiRelationProfMetaMatiere()->Article(n)) : "none";
}
// What the row of the key must hold: the shares of every assessment with an
// average attached to the teacher's services of that subject group and
// level.
std::string AgregatAttendu(TBaseXiSco* b, const note::TCleAgregat& ACle) {
  TypeRelationProfMetaMatiere r;
  TXiService* s = b->XiService();
  for (uint32_t v : s->ListerServicesDuProfesseur(ACle.Professeur)) {
    const note::TCleAgregat k = note::CleAgregatDuService(s, b->XiClasse(), b->XiGroupe(), v);
    if (k.MetaMatiere != ACle.MetaMatiere || k.Niveau != ACle.Niveau) continue;
    for (uint32_t d : b->XiRelationDevoirService()->DevoirsAttachesAuService(v)) {
      const TypeDevoir& x = b->XiDevoir()->Article(d);
      if (note::EstUneNote(x.Moyenne))
        note::AjouterPartDevoir(r, {x.Moyenne, x.EcartSup, x.EcartInf}, x.Coefficient);
    }
  }
  return Sommes(r);
}

TChoix Choisir(TBaseXiSco* b) {
  TChoix r;
  TXiService* s = b->XiService();
  TXiRelationPeriodeNotationService* t = b->XiRelationPeriodeNotationService();
  for (uint32_t v : s->GetNumerosArticles()) {
    const TypeService& x = s->Article(v);
    if (x.GenreService != GS_Matiere || !x.NumeroClasse || x.NumeroGroupe || !x.NumeroProfesseur)
      continue;
    for (uint32_t rp : t->ListerRelationsDuService(v)) {
      const TypeRelationPeriodeNotationService& p = t->Article(rp);
      if (!p.PeriodeActive) continue;
      // A day in the middle of the period.
      TXiPeriodeNotation* tp = b->XiPeriodeNotation();
      const TDateTime LJour = std::floor(
          (tp->GetDateDebut(p.NumeroPeriodeNotation) + tp->GetDateFin(p.NumeroPeriodeNotation)) /
          2);
      const std::vector<uint32_t> LEleves =
          b->RequetesServiceNotation()->EnsembleElevesDuService(v, LJour, LJour).GetItems();
      if (LEleves.size() < 3) continue;
      const note::TCleAgregat LCle = note::CleAgregatDuService(s, b->XiClasse(), b->XiGroupe(), v);
      if (!LCle.Niveau) continue;
      r.Cle = Convertir(b, {LCle.Professeur, 0, LCle.Niveau}, true);
      r.Service = x.Ident;
      r.Matiere = b->XiMatiere()->GetIdent(x.NumeroMatiere);
      r.Periode = b->XiPeriodeNotation()->GetIdent(p.NumeroPeriodeNotation);
      r.Date = LJour;
      for (uint32_t e : LEleves) {
        if (r.Eleves.size() == 3) break;
        r.Eleves.push_back(b->XiEleve()->GetIdent(e));
      }
      return r;
    }
  }
  return r;
}

TEST(DevoirsServis, UnDevoirNoteEtSonCorrigeRestentApresLeRedemarrage) {
  essai::TServeurLanceEssai LServeur{essai::ProgrammeServeur()};
  const fs::path LBase = essai::FichierBaseServie(LServeur);
  ASSERT_TRUE(essai::EcrireBaseServie(LServeur, {"--taille", "realiste"}));
  TChoix c;
  {
    // The reader lets go of the file before the server opens it.
    essai::TBaseServieRelue b(LBase);
    ASSERT_EQ(b.Erreur, "");
    c = Choisir(&*b);
  }
  ASSERT_NE(c.Service, 0u) << "no class service with three pupils in an active period";

  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LDevoir = 0;
  TFluxSerialisable LCorrige;
  LCorrige.Octets() = {'c', 'o', 'r', 'r', 'i', 'g', 0xC3, 0xA9};
  {
    essai::TClientBaseServie LClient(LServeur);
    // The subject joins a subject group of its own, which the teacher's
    // aggregate is kept for.
    ASSERT_NO_THROW(LClient.Service<IServiceMetaMatiere>()->Creer(u"Essai", u"Groupe d'essai", 0,
                                                                  c.Cle.MetaMatiere));
    ASSERT_NO_THROW(
        LClient.Service<IServiceMatiere>()->ModifierMetaMatiere(c.Matiere, c.Cle.MetaMatiere));
    auto d = LClient.Service<IServiceDevoir>();
    const std::vector<uint32_t> LServices{c.Service}, LPeriodes{c.Periode}, LSecondaires{0};
    ASSERT_NO_THROW(d->Creer(c.Service, c.Date, N(2), false, false, false, u"Contrôle", N(20),
                             false, c.Date, false, 1, LServices, LPeriodes, LSecondaires, LDevoir));
    ASSERT_NE(LDevoir, 0u);
    auto n = LClient.Service<IServiceNoteDEleve>();
    const uint16_t LNotes[] = {N(8), N(12), N(16)};
    for (size_t i = 0; i < 3; ++i) {
      uint32_t LNote = 0;
      ASSERT_NO_THROW(n->Creer(LNotes[i], 0xFFFE, c.Eleves[i], LDevoir, true, LNote));
    }
    const TFluxSerialisable* p = &LCorrige;
    ASSERT_NO_THROW(d->AffecterCorrige(LDevoir, u"Corrigé", p));
    TFluxSerialisable* LLu = nullptr;
    ASSERT_NO_THROW(LClient.Service<IServiceDevoirServeur>()->RecupererCorrige(LDevoir, LLu));
    std::unique_ptr<TFluxSerialisable> LGarde(LLu);
    ASSERT_NE(LLu, nullptr);
    EXPECT_EQ(LLu->Octets(), LCorrige.Octets());
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  const uint32_t d = b->XiDevoir()->GetNumeroParIdent(LDevoir);
  ASSERT_NE(d, 0u);
  const TypeDevoir& LLu = b->XiDevoir()->Article(d);
  EXPECT_EQ(LLu.Moyenne, N(12));
  EXPECT_EQ(LLu.EcartSup, N(4));
  EXPECT_EQ(LLu.EcartInf, N(4));
  EXPECT_EQ(LLu.LibelleCorrige, u"Corrigé");
  EXPECT_NE(LLu.NumeroFichierExterneCorrige, 0u);
  EXPECT_EQ(b->XiNoteDEleve()->NotesDuDevoir(d).size(), 3u);
  const note::TCleAgregat LCle = Convertir(b.operator->(), c.Cle, false);
  ASSERT_NE(LCle.MetaMatiere, 0u);
  const std::string LAttendu = AgregatAttendu(b.operator->(), LCle);
  EXPECT_EQ(Agregat(b.operator->(), LCle), LAttendu);
  EXPECT_NE(LAttendu, "0 0 0 0");
}

}  // namespace
}  // namespace devoirs_servis
}  // namespace tessaron
