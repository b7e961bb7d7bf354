/*
 * Turns a resource substitution map into readable trace lines. Each relation is looked up in the
 * base, then its current resource and the replacing one are named by the same query and put into
 * one format string. Relations that the base does not hold, and weeks whose value is zero, give no
 * line.
 */
#include "school/engine/SubstitutionRessources.h"

#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/timetable/RequetesVisuRessource.h"

namespace tessaron {

namespace {

constexpr char16_t KFormatLigne[] = u"#%u = Cours %u %s : #%u (%s) --> #%u (%s) sur %s";

const char16_t* NomGenre(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      return u"Professeur";
    case TypeGenreRessource::Groupe:
      return u"Groupe";
    case TypeGenreRessource::Classe:
      return u"Classe";
    case TypeGenreRessource::PartieDivision:
      return u"PartieDivision";
    case TypeGenreRessource::Salle:
      return u"Salle";
  }
  return u"";
}

UString NomRessource(TBaseXiSco& ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  UString LNom;
  ABase.RequetesVisuRessource()->GetNomRessource(AGenre, ANumero, MNP_Nom, 0, false, LNom);
  return AGenre == TypeGenreRessource::Professeur ? NomPersonneTrace(LNom, ANumero) : LNom;
}

}  // namespace

std::vector<UString> ToStrings(const TSubstitutionRessources& ASubstitution, TBaseXiSco& ABase) {
  std::vector<UString> r;
  TXiRelationCoursRessource* LRelations = ABase.XiRelationCoursRessource();
  const TypeDomaine& LFiltre = ASubstitution.DomaineFiltre();
  for (const auto& [LNumero, LVecteur] : ASubstitution.Substitutions) {
    const uint32_t n = LNumero;
    if (!LRelations->ArticleExiste(n)) continue;
    const TypeRelationCoursRessource& LRelation = LRelations->Article(n);
    const UString LNomRemplace =
        NomRessource(ABase, LRelation.GenreRessource, LRelation.NumeroRessource);
    // The map gives only a number for the replacing resource, so its name is looked up with the
    // relation's own kind.
    auto Ligne = [&](uint32_t ARemplacant, const TypeDomaine& ASemaines) {
      r.push_back(Format(
          KFormatLigne,
          {n, LRelation.NumeroCours, NomGenre(LRelation.GenreRessource), LRelation.NumeroRessource,
           LNomRemplace, ARemplacant, NomRessource(ABase, LRelation.GenreRessource, ARemplacant),
           ASemaines.ToString()}));
    };
    // The whole filter is tried first; UINT32_MAX means that no single value covers it, and the
    // weeks are then split by value. With 7 on weeks 1 and 2 and 0 on week 3, the split gives one
    // line, for 7 on weeks 1 and 2.
    const uint32_t v = ASubstitution.GetSubstitution(n, LFiltre);
    if (v == UINT32_MAX)
      TSubstitutionRessources::ParGroupesDeValeur(LVecteur, LFiltre,
                                                  [&](uint32_t w, const TypeDomaine& W) {
                                                    if (w != 0) Ligne(w, W);
                                                  });
    else if (v != 0)
      Ligne(v, LFiltre);
  }
  return r;
}

}  // namespace tessaron
