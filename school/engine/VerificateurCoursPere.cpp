/*
 * Compares, for each room group a father course holds, the father's relation count with the
 * highest total its sons reach at one place in one half of the fortnight, and can add what is
 * missing. Tester has Compter refill FOccurencesGroupes, then turns each short group into a
 * message. Corriger reads that same map without counting again, so it must follow a Tester on the
 * same course. Both catch standard exceptions and return them as a fault or a stop.
 */
#include "school/engine/VerificateurCoursPere.h"

#include <algorithm>
#include <array>
#include <exception>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/interfaces/timetable/ServiceSco_CorrectionCoursDirect.h"

namespace tessaron {

// Adds to FOccurencesGroupes without clearing it, so the map must be empty on entry. Entries come
// from the father's own relations: a group held by the sons alone gets none and is not compared.
void TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere::Compter(uint32_t ACours) {
  const TXiCours* cours = FBase->XiCours();
  TXiRelationCoursRessource* relations = FBase->XiRelationCoursRessource();
  const TXiSalle* salles = FBase->XiSalle();
  for (uint32_t r : relations->ListerRelationsDuCoursDeGenre(ACours, TypeGenreRessource::Salle)) {
    const uint32_t salle = relations->Article(r).NumeroRessource;
    if (salles->EstSalleMultiple(salle)) ++FOccurencesGroupes[salle].Pere;
  }
  if (FOccurencesGroupes.empty()) return;
  for (auto& [groupe, occ] : FOccurencesGroupes) {
    // Per place relative to the father: the sons' relations in each half.
    std::vector<std::array<int32_t, 2>> parPlace;
    for (uint32_t f : FBase->XiCours()->ListerCoursFils(ACours)) {
      const TypeCours& fils = cours->Article(f);
      const int32_t n =
          int32_t(relations->ListerRelationsDuCoursEtRessource(f, TypeGenreRessource::Salle, groupe)
                      .size());
      if (n == 0 || fils.Duree == 0) continue;
      // Grown on demand with zeros: a son at place 2 lasting 2 needs four entries, whatever the
      // father's own length.
      if (parPlace.size() < size_t(fils.Place) + fils.Duree)
        parPlace.resize(size_t(fils.Place) + fils.Duree);
      for (uint32_t i = fils.Place; i < fils.Place + fils.Duree; ++i) {
        // A son not limited to one half counts in both. Two sons holding the group once at the
        // same place give 1 and 1 when one is in week A and the other in week B, but 2 and 2 when
        // neither is limited.
        if (fils.Periode != TypeGenrePeriode::SemaineB) parPlace[i][0] += n;
        if (fils.Periode != TypeGenrePeriode::SemaineA) parPlace[i][1] += n;
      }
    }
    for (const auto& p : parPlace) occ.MaxFils = std::max({occ.MaxFils, p[0], p[1]});
  }
}

bool TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere::Tester(uint32_t ACours,
                                                                   std::vector<UString>* AErreurs) {
  // Cleared ahead of the early returns, so a course that is absent or no normal father leaves
  // nothing for Corriger to repair.
  FOccurencesGroupes.clear();
  try {
    const TXiCours* cours = FBase->XiCours();
    if (cours->ArticleAbsent(ACours)) return false;
    const TypeCours& c = cours->Article(ACours);
    if (c.StatutCours != TypeStatutCours::EnseignementNormal ||
        c.Parente != TypeParenteCours::CoursPere)
      return false;
    Compter(ACours);
    bool faute = false;
    for (const auto& [groupe, occ] : FOccurencesGroupes) {
      if (occ.Pere >= occ.MaxFils) continue;
      faute = true;
      if (AErreurs)
        AErreurs->push_back(Format(
            u"Le cours père %d ne contient pas suffisament d'occurence du groupe de salle %s",
            {ACours, FBase->XiSalle()->GetNom(groupe)}));
    }
    return faute;
  } catch (const std::exception&) {
    if (AErreurs) AErreurs->push_back(u"Erreur pathologique. A voir !!");
    return true;
  }
}

UString TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere::Corriger(uint32_t ACours,
                                                                        int32_t ANombreCorrections,
                                                                        bool& AArret) {
  if (ANombreCorrections > 1) {
    AArret = true;
    return Format(
        u"Echec de la correction du nombre d'occurences du groupe de salle du cours père %d.",
        {ACours});
  }
  try {
    IPtr<IServiceCorrectionCoursDirect> LCorrection =
        ServiceRequis<IServiceCorrectionCoursDirect>(FBase);
    TXiRelationCoursRessource* relations = FBase->XiRelationCoursRessource();
    UString LRapport;
    for (const auto& [groupe, occ] : FOccurencesGroupes) {
      if (occ.Pere >= occ.MaxFils) continue;
      const std::vector<uint32_t> LExistantes =
          relations->ListerRelationsDuCoursEtRessource(ACours, TypeGenreRessource::Salle, groupe);
      if (LExistantes.empty()) continue;
      // Held by value, so the creations below cannot alter or move the model while it is being
      // copied.
      const TypeRelationCoursRessource LModele = relations->Article(LExistantes.front());
      // With Pere at 1 and MaxFils at 3, k takes 1 and 2, so two copies are added.
      for (int32_t k = occ.Pere; k < occ.MaxFils; ++k) {
        TypeRelationCoursRessource r = LModele;
        r.Ident = 0;
        LCorrection->DoCreerRelationCoursRessource_Corr(r);
      }
      if (!LRapport.empty()) LRapport += u"\r\n";
      LRapport += Format(u"Ajout des occurences manquantes du groupe de salle %s au cours père %d.",
                         {FBase->XiSalle()->GetNom(groupe), ACours});
    }
    return LRapport;
  } catch (const std::exception&) {
    AArret = true;
    return Format(
        u"Erreur imprévue à la correction TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere du "
        u"cours %d.",
        {ACours});
  }
}

bool CousPereManqueOccurrencesGroupeSalles(TBaseXiSco& ABase, uint32_t ACours) {
  TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere v(&ABase);
  return v.Tester(ACours);
}

}  // namespace tessaron
