// The people's verifiers over the generated school without courses or
// teachers (1,500 pupils in 60 classes of two partitions of two parts, with
// the services a served base creates): the login verifier over 15,000
// logins with their holders (the pupils' own; responsibles, two a pupil in
// turn, each with its logins of the four kinds; a CAS login for a few
// pupils to make up the count; every login of the product's kind with a
// password), and
// the membership verifier over the pupils' 4,500 memberships (each pupil
// of its class over the year and of one part of each partition of it: the
// generated half-year part, or a part over the first half, and a part of
// the other partition over the year). Each a pass that only checks, beside
// one walk reading every record of the same table: the ratio is the cost of
// the rules over the reading of what they judge.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bench/BaseServicesBanc.h"
#include "bench/EcoleGenereeSco.h"
#include "bench/PassesVerificateursBanc.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"

namespace tessaron {
namespace banc_verificateurs_personnes {

constexpr int32_t KAuthentifiants = 15000;

const char16_t* const KAuthentifiant[] = {u"TVerificateurAuthentifiant"};
const char16_t* const KAppartenances[] = {u"TVerificateurRelationRessourceEleve"};

banc::TTailleEcole Taille() {
  banc::TTailleEcole t;
  t.Cours = 0;
  t.Professeurs = 0;
  t.Relations = 0;
  t.CoursSubstitutsEtHistoriques = 0;
  t.Absences = 0;
  return t;
}

class TPersonnesGenerees {
 public:
  TPersonnesGenerees() {
    CreerResponsables();
    DonnerMotsDePasse();
    CreerAppartenances();
  }
  TBaseXiSco* B() { return &*Ecole.Base; }

  banc::TEcoleGenereeSco Ecole{Taille()};
  banc::TBaseServicesBanc Services{&*Ecole.Base, true};

 private:
  uint32_t Authentifiant(uint32_t AResponsable, TypeGenreAuthentifiant AGenre) {
    TypeAuthentifiant a;
    B()->XiAuthentifiant()->ValeursParDefaut(a);
    a.GenreAuthentifiant = AGenre;
    a.GenreConnexion = GConnex_Resp;
    a.Login.SetEnClair(U("resp." + std::to_string(AResponsable)));
    a.DateModifMDP = Ecole.PremierJourAnnee();
    return Ecole.Refs.Creer(B()->XiAuthentifiant(), a);
  }

  // Every login field of a responsible is required: whole responsibles
  // while they fit, then the pupils without a CAS login get one until the
  // base holds KAuthentifiants.
  void CreerResponsables() {
    TXiAuthentifiant* t = B()->XiAuthentifiant();
    const uint32_t LEleves = uint32_t(Ecole.Eleves.size());
    for (uint32_t k = 0; t->NbArticles() + 4 <= KAuthentifiants; ++k) {
      TypeResponsable r;
      B()->XiResponsable()->ValeursParDefaut(r);
      r.Nom = U("RESPONSABLE" + std::to_string(k));
      r.Prenoms = u"CAMILLE";
      r.NumeroAuthentifiant = Authentifiant(k, GAut_Nebrix);
      r.NumeroAuthentifiantENT = Authentifiant(k, GAut_ENT);
      r.NumeroAuthentifiantCAS = Authentifiant(k, GAut_CAS);
      r.NumeroAuthentifiantImportENT = Authentifiant(k, GAut_ImportENT);
      TypeRelationEleveResponsable l;
      B()->XiRelationEleveResponsable()->ValeursParDefaut(l);
      l.NumeroEleve = Ecole.Eleves[k % LEleves];
      l.NumeroResponsable = Ecole.Refs.Creer(B()->XiResponsable(), r);
      l.ResponsableLegal = k / LEleves < 2 ? 1 + k / LEleves : 0;
      Ecole.Refs.Creer(B()->XiRelationEleveResponsable(), l);
    }
    for (uint32_t e : Ecole.Eleves) {
      if (t->NbArticles() >= KAuthentifiants) break;
      TypeEleve x = B()->XiEleve()->Article(e);
      if (x.NumeroAuthentifiantCAS != 0) continue;
      TypeAuthentifiant a;
      t->ValeursParDefaut(a);
      a.GenreAuthentifiant = GAut_CAS;
      a.GenreConnexion = GConnex_Eleves;
      a.Login.SetEnClair(U("eleve.cas." + std::to_string(e)));
      a.DateModifMDP = Ecole.PremierJourAnnee();
      x.NumeroAuthentifiantCAS = Ecole.Refs.Creer(t, a);
      B()->XiEleve()->Modifier(e, x);
    }
  }

  // The product's own logins are made without one.
  void DonnerMotsDePasse() {
    TXiAuthentifiant* t = B()->XiAuthentifiant();
    for (uint32_t n : t->GetNumerosArticles()) {
      TypeAuthentifiant a = t->Article(n);
      if (a.GenreAuthentifiant != GAut_Nebrix || !a.MotDePasse.GetEnClair().empty()) continue;
      a.MotDePasse.SetEnClair(U("mdp" + std::to_string(n)));
      t->Modifier(n, a);
    }
  }

  void Appartenir(uint32_t APartie, uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
    TypeRelationRessourceEleve r;
    B()->XiRelationRessourceEleve()->ValeursParDefaut(r);
    r.GenreRessource = TypeGenreRessource::PartieDivision;
    r.NumeroRessource = APartie;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    Ecole.Refs.Creer(B()->XiRelationRessourceEleve(), r);
  }

  void CreerAppartenances() {
    const TDateTime LDebut = Ecole.PremierJourAnnee();
    const TDateTime LFinAnnee =
        LDebut + double(7 * Ecole.SemainesTravaillees.DerniereSemaine() - 1);
    const TDateTime LFinSemestre =
        LDebut + double(7 * Ecole.PremierSemestre().DerniereSemaine() - 1);
    // The partition (0 or 1) of each pupil's generated part.
    std::map<uint32_t, size_t> LPartitions;
    TXiRelationRessourceEleve* t = B()->XiRelationRessourceEleve();
    for (size_t c = 0; c < Ecole.PartiesDeClasse.size(); ++c) {
      const std::vector<uint32_t>& LParties = Ecole.PartiesDeClasse[c];
      for (size_t p = 0; p < LParties.size(); ++p)
        for (uint32_t r :
             t->ListerRelationsDeRessource(LParties[p], TypeGenreRessource::PartieDivision))
          LPartitions[t->Article(r).NumeroEleve] = p / 2;
    }
    for (size_t c = 0; c < Ecole.ElevesDeClasse.size(); ++c) {
      const std::vector<uint32_t>& LParties = Ecole.PartiesDeClasse[c];
      if (LParties.size() < 4) continue;
      for (size_t i = 0; i < Ecole.ElevesDeClasse[c].size(); ++i) {
        const uint32_t e = Ecole.ElevesDeClasse[c][i];
        const auto LPartie = LPartitions.find(e);
        size_t LAutre = 1;
        if (LPartie == LPartitions.end())
          Appartenir(LParties[i % 2], e, LDebut, LFinSemestre);
        else
          LAutre = 1 - LPartie->second;
        Appartenir(LParties[2 * LAutre + i % 2], e, LDebut, LFinAnnee);
      }
    }
  }
};

TPersonnesGenerees& Personnes() {
  static TPersonnesGenerees* p = new TPersonnesGenerees();
  return *p;
}

// Check-only: the base is the same at every pass. "rapport" is the length
// of what the pass reported (0 on the clean base).
void BM_VerificateurAuthentifiant(benchmark::State& AEtat) {
  TPersonnesGenerees& p = Personnes();
  UString LRapport = banc::PasseVerificateurs(p.B(), KAuthentifiant);
  banc::SignalerRapport("BM_VerificateurAuthentifiant", LRapport);
  for (auto _ : AEtat) LRapport = banc::PasseVerificateurs(p.B(), KAuthentifiant);
  AEtat.counters["authentifiants"] = double(p.B()->XiAuthentifiant()->NbArticles());
  AEtat.counters["rapport"] = double(LRapport.size());
}
BENCHMARK(BM_VerificateurAuthentifiant)->Unit(benchmark::kMillisecond);

void BM_LectureAuthentifiants(benchmark::State& AEtat) {
  TPersonnesGenerees& p = Personnes();
  const std::vector<TXiClientServeur_*> LTables = banc::TablesVerifiees(p.B(), KAuthentifiant);
  for (auto _ : AEtat) benchmark::DoNotOptimize(banc::LectureTables(LTables));
  AEtat.counters["authentifiants"] = double(p.B()->XiAuthentifiant()->NbArticles());
}
BENCHMARK(BM_LectureAuthentifiants)->Unit(benchmark::kMillisecond);

void BM_VerificateurAppartenances(benchmark::State& AEtat) {
  TPersonnesGenerees& p = Personnes();
  UString LRapport = banc::PasseVerificateurs(p.B(), KAppartenances);
  banc::SignalerRapport("BM_VerificateurAppartenances", LRapport);
  for (auto _ : AEtat) LRapport = banc::PasseVerificateurs(p.B(), KAppartenances);
  AEtat.counters["appartenances"] = double(p.B()->XiRelationRessourceEleve()->NbArticles());
  AEtat.counters["rapport"] = double(LRapport.size());
}
BENCHMARK(BM_VerificateurAppartenances)->Unit(benchmark::kMillisecond);

void BM_LectureAppartenances(benchmark::State& AEtat) {
  TPersonnesGenerees& p = Personnes();
  const std::vector<TXiClientServeur_*> LTables = banc::TablesVerifiees(p.B(), KAppartenances);
  for (auto _ : AEtat) benchmark::DoNotOptimize(banc::LectureTables(LTables));
  AEtat.counters["appartenances"] = double(p.B()->XiRelationRessourceEleve()->NbArticles());
}
BENCHMARK(BM_LectureAppartenances)->Unit(benchmark::kMillisecond);

}  // namespace banc_verificateurs_personnes
}  // namespace tessaron
