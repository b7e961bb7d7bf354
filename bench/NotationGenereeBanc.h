// A grading layer grown over the generated school's own (EcoleGenereeSco.h),
// without draws: subject services of the classes in turn (each class's
// subjects following the ones it is graded in, a teacher in turn), each
// with its settings in the six periods, until the school has the services
// asked; the tests spread evenly over the new services until it has the
// tests asked, each in the middle half of a trimester (the trimesters in
// turn, the tests of one trimester a service at distinct dates) and
// attached to its trimester and to the semester of its day; the marks
// spread evenly over the new tests until it has the marks asked, each test
// marking consecutive pupils of its class (one absent in eleven). A test
// marks at most its class's pupils, the marks it could not give go to the
// next tests: MarquesManquantes says how many the last ones could not.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"

namespace tessaron::banc {

struct TTailleNotation {
  uint32_t Services = 2000;
  uint32_t Devoirs = 20000;
  uint32_t Notes = 400000;
};

class TNotationGeneree {
 public:
  TNotationGeneree(TEcoleGenereeSco& AEcole, const TTailleNotation& ATaille) : E(AEcole) {
    const std::vector<uint32_t>& LClasses = E.Ressources[TypeGenreRessource::Classe];
    const std::vector<uint32_t>& LProfesseurs = E.Ressources[TypeGenreRessource::Professeur];
    if (LClasses.empty() || LProfesseurs.empty() || E.Matieres.empty()) return;
    Services = E.ServicesNotation;
    Devoirs = E.Devoirs;
    Notes = E.NombreNotes;
    const uint32_t LAnciensServices = uint32_t(Services.size());
    for (uint32_t k = 0; LAnciensServices + k < ATaille.Services; ++k) {
      const uint32_t c = k % uint32_t(LClasses.size());
      const uint32_t m = TEcoleGenereeSco::KMatieresNotees + k / uint32_t(LClasses.size());
      ServicesNouveaux.push_back(
          CreerService(LClasses[c], E.Matieres[(c + m) % E.Matieres.size()],
                       LProfesseurs[(LAnciensServices + k) % LProfesseurs.size()]));
      ClasseDuService.push_back(c);
      Services.push_back(ServicesNouveaux.back());
    }
    if (ServicesNouveaux.empty() || ATaille.Devoirs <= Devoirs.size()) return;
    const uint64_t LDevoirs = ATaille.Devoirs - Devoirs.size();
    const uint64_t LNotes = ATaille.Notes > Notes ? ATaille.Notes - Notes : 0;
    uint64_t d = 0;
    for (size_t s = 0; s < ServicesNouveaux.size(); ++s) {
      const uint32_t n = Part(LDevoirs, ServicesNouveaux.size(), s);
      for (uint32_t j = 0; j < n; ++j, ++d) {
        const uint32_t LDevoir = CreerDevoir(ServicesNouveaux[s], j, n);
        Devoirs.push_back(LDevoir);
        MarquesManquantes = Noter(LDevoir, E.ElevesDeClasse[ClasseDuService[s]],
                                  MarquesManquantes + Part(LNotes, LDevoirs, d), d);
      }
    }
  }

  TEcoleGenereeSco& E;
  // Every service, test and the marks' count, the generated school's first.
  std::vector<uint32_t> Services;
  std::vector<uint32_t> Devoirs;
  uint64_t Notes = 0;
  uint64_t MarquesManquantes = 0;
  std::vector<uint32_t> ServicesNouveaux;

 private:
  // Share k of ATotal cut into AParts nearly equal shares.
  static uint32_t Part(uint64_t ATotal, uint64_t AParts, uint64_t k) {
    return uint32_t((k + 1) * ATotal / AParts - k * ATotal / AParts);
  }

  uint32_t CreerService(uint32_t AClasse, uint32_t AMatiere, uint32_t AProfesseur) {
    TXiService* t = E.Base->XiService();
    TypeService s;
    t->InitialiserArticle(&s);
    s.GenreService = GS_Matiere;
    s.NumeroMatiere = AMatiere;
    s.NumeroClasse = AClasse;
    s.NumeroProfesseur = AProfesseur;
    const uint32_t n = E.Refs.Creer(t, s);
    t->Lire(n, s);
    s.IdentServicePere = s.Ident;  // a root
    t->Modifier(n, s);
    for (uint32_t p : E.PeriodesStd) {
      TypeRelationPeriodeNotationService r;
      E.Base->XiRelationPeriodeNotationService()->InitialiserArticle(&r);
      r.NumeroService = n;
      r.NumeroPeriodeNotation = p;
      E.Refs.Creer(E.Base->XiRelationPeriodeNotationService(), r);
    }
    return n;
  }

  // Test j of the service's ANombre.
  uint32_t CreerDevoir(uint32_t AService, uint32_t j, uint32_t ANombre) {
    TXiPeriodeNotation* p = E.Base->XiPeriodeNotation();
    const int32_t LTrimestre = int32_t(j % 3);
    const uint32_t LDuTrimestre = (ANombre - uint32_t(LTrimestre) + 2) / 3;
    const double LDebut = p->GetDateDebutStd(LTrimestre);
    const double LLongueur = p->GetDateFinStd(LTrimestre) - LDebut;
    const double LDate = std::floor(
        LDebut + LLongueur * (0.25 + 0.5 * double(j / 3 + 1) / double(LDuTrimestre + 1)));
    TypeDevoir d;
    E.Base->XiDevoir()->InitialiserArticle(&d);
    d.NumeroService = AService;
    d.DateDevoir = LDate;
    d.Coefficient = 0x0100;
    d.Bareme = 0x1400;
    d.DateCreation = LDate + 0.5;
    E.Base->XiDevoir()->RendreDateCreationUnique(d, 0);
    const uint32_t n = E.Refs.Creer(E.Base->XiDevoir(), d);
    TypeRelationDevoirService r;
    E.Base->XiRelationDevoirService()->InitialiserArticle(&r);
    r.NumeroDevoir = n;
    r.NumeroService = AService;
    r.NumeroPeriodeNotationPrincipale = E.PeriodesStd[LTrimestre];
    r.NumeroPeriodeNotationSecondaire = E.PeriodesStd[LDate <= p->GetDateFinStd(3) ? 3 : 4];
    E.Refs.Creer(E.Base->XiRelationDevoirService(), r);
    return n;
  }

  // ANombre consecutive pupils from a start that moves with the test; the
  // marks that the class could not take.
  uint64_t Noter(uint32_t ADevoir, const std::vector<uint32_t>& AEleves, uint64_t ANombre,
                 uint64_t ARang) {
    const size_t LMarques = size_t(std::min<uint64_t>(ANombre, AEleves.size()));
    for (size_t i = 0; i < LMarques; ++i) {
      const uint32_t e = AEleves[(ARang * 7 + i) % AEleves.size()];
      TypeNoteDEleve x;
      E.Base->XiNoteDEleve()->InitialiserArticle(&x);
      x.NumeroDevoir = ADevoir;
      x.NumeroEleve = e;
      const uint32_t LCentiemes = (e * 37 + ADevoir * 11) % 2001;
      x.Note = (e + ADevoir) % 11 == 0 ? note::KNoteAbsent
                                       : note::ComposerNote(LCentiemes / 100, LCentiemes % 100);
      E.Refs.Creer(E.Base->XiNoteDEleve(), x);
      ++Notes;
    }
    return ANombre - LMarques;
  }

  std::vector<uint32_t> ClasseDuService;
};

}  // namespace tessaron::banc
