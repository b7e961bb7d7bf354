/*
 * Creates ordinary records under negative Idents and takes them out again, either one at a time
 * through the free functions or as a group through a holder object. Each creation first looks up a
 * free negative Ident in the target table, then writes the record. The holder passes every
 * creation through Retenir, which notes table, number and Ident, and Liberer walks that list
 * backwards to delete what still matches. The relation removals in the middle work on any relation
 * of a course, temporary or not.
 */
#include "school/engine/ArticlesTemporaires.h"

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"

namespace tessaron {

int32_t PremierIdentTemporaire(const TXiClientServeur_* ATable) {
  // Gaps are filled: with -1 and -3 in use the answer is -2. Nothing reserves the Ident, so the
  // record has to be created before the next search in the same table.
  int32_t k = 1;
  while (ATable->GetNumeroParIdent(IdentTemporaire(k)) != 0) ++k;
  return -k;
}

uint32_t CreerCoursTemporaire(TBaseXiSco* ABase, TypeCours& ACours) {
  // The caller's record is changed: it keeps the temporary Ident after the call, even when the
  // service returns 0.
  ACours.Ident = uint32_t(PremierIdentTemporaire(ABase->XiCours()));
  return ServiceRequis<IServiceCoursLocal>(ABase)->DoCreerCoursLocal(ACours);
}

bool EstCoursTemporaire(TBaseXiSco* ABase, uint32_t ACours) {
  TXiCours* t = ABase->XiCours();
  if (!t->ArticleExiste(ACours)) return false;
  const uint32_t LIdent = t->GetIdent(ACours);
  // With -1 and -2 in use, a course bearing -2 is recognised at k = 2, while a course with an
  // ordinary Ident runs on to the free -3 and gives false. The walk depends on the Idents in use
  // following one another from -1.
  for (int32_t k = 1;; ++k) {
    const uint32_t i = IdentTemporaire(k);
    if (t->GetNumeroParIdent(i) == 0) return false;
    if (i == LIdent) return true;
  }
}

void SupprimerCoursTemporaire(TBaseXiSco* ABase, uint32_t ACours) {
  ServiceRequis<IServiceCoursLocal>(ABase)->DoSupprimerCoursLocal(ACours);
}

namespace {

// The record created as it stands, its temporary Ident kept.
template <class T>
uint32_t CreerAvecIdentTemporaire(TXiClientServeur<T>* ATable, T& AEnregistrement) {
  // The Ident has to be set before DoCreer, which receives the record as it stands. A refused
  // creation raises here, so callers get a usable number, whereas CreerCoursTemporaire can return
  // 0.
  AEnregistrement.Ident = uint32_t(PremierIdentTemporaire(ATable));
  const uint32_t n = ATable->DoCreer(&AEnregistrement);
  if (n == 0) throw EExceptionCreationImpossible(ATable);
  return n;
}

}  // namespace

uint32_t CreerRelationTemporaire(TBaseXiSco* ABase, TypeRelationCoursRessource& ARelation) {
  return CreerAvecIdentTemporaire(ABase->XiRelationCoursRessource(), ARelation);
}

uint32_t AjouterRelationTemporaire(TBaseXiSco* ABase, uint32_t ACours, uint32_t ARessource,
                                   const TypeDomaine& ADomaine, TypeGenreRessource AGenre) {
  TypeRelationCoursRessource r;
  // The blank record comes first, as the assignments below fill only four fields and the others
  // keep the table's defaults.
  ABase->XiRelationCoursRessource()->ValeursParDefaut(r);
  r.NumeroCours = ACours;
  r.NumeroRessource = ARessource;
  r.GenreRessource = AGenre;
  r.DomaineRelation = ADomaine;
  return CreerRelationTemporaire(ABase, r);
}

void SupprimerRelation(TBaseXiSco* ABase, uint32_t ARelation) {
  ABase->XiRelationCoursRessource()->Supprimer(ARelation);
}

uint32_t CreerPrecisionDroitTemporaire(TBaseXiSco* ABase, TypePrecisionDroit& APrecision) {
  return CreerAvecIdentTemporaire(ABase->XiPrecisionDroit(), APrecision);
}

uint32_t AjouterPrecisionDroitTemporaire(TBaseXiSco* ABase, TypeGenrePrecisionDroit AGenre,
                                         const TypePrecisionDroitPour& APour,
                                         const TypePrecisionDroitSur& ASur) {
  TypePrecisionDroit p;
  ABase->XiPrecisionDroit()->ValeursParDefaut(p);
  p.Genre = AGenre;
  p.Pour = APour;
  p.Sur = ASur;
  return CreerPrecisionDroitTemporaire(ABase, p);
}

void CompleterRelationGroupeTemporaire(TBaseXiSco* ABase,
                                       const TypeRelationCoursRessource& ARelation) {
  // The lookup of existing relations takes no weeks: a component already tied to the course in
  // some other weeks gets no second relation.
  if (ARelation.GenreRessource != TypeGenreRessource::Groupe) return;
  for (const TypeGenreRessourceEtNumero& c :
       ABase->XiRelationGroupeComposante()->ListeComposantesDuGroupe(ARelation.NumeroRessource))
    if (ABase->XiRelationCoursRessource()
            ->ListerRelationsDuCoursEtRessource(ARelation.NumeroCours, c.Genre, c.Numero)
            .empty())
      AjouterRelationTemporaire(ABase, ARelation.NumeroCours, c.Numero, ARelation.DomaineRelation,
                                c.Genre);
}

void SupprimerRelationEtDerivees(TBaseXiSco* ABase, uint32_t ARelation, bool ASansDerivees) {
  TXiRelationCoursRessource* t = ABase->XiRelationCoursRessource();
  TypeRelationCoursRessource r;
  // The record is read before the deletion because its course, kind and resource are needed
  // afterwards to find the derived relations.
  if (!t->Lire(ARelation, r)) return;
  t->Supprimer(ARelation);
  if (ASansDerivees) return;
  // Deletes directly instead of calling the enclosing function again. Otherwise removing a group
  // would remove its class, then every other group made of that class, and so on through the
  // course.
  auto LSupprimer = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
    if (const uint32_t d = t->ChercherRelation(r.NumeroCours, AGenre, ARessource)) t->Supprimer(d);
  };
  switch (r.GenreRessource) {
    case TypeGenreRessource::Groupe:
      for (const TypeGenreRessourceEtNumero& c :
           ABase->XiRelationGroupeComposante()->ListeComposantesDuGroupe(r.NumeroRessource))
        LSupprimer(c.Genre, c.Numero);
      break;
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::PartieDivision:
      for (uint32_t g : ABase->XiRelationGroupeComposante()->ListerGroupesDeComposante(
               r.GenreRessource, r.NumeroRessource))
        LSupprimer(TypeGenreRessource::Groupe, g);
      break;
    default:
      break;
  }
}

void SupprimerRelationsDuCoursDeGenre(TBaseXiSco* ABase, uint32_t ACours,
                                      TypeGenreRessource AGenre) {
  // A listed relation may already have gone as a derivative of an earlier one;
  // SupprimerRelationEtDerivees then fails to read it and returns.
  for (uint32_t r :
       ABase->XiRelationCoursRessource()->ListerRelationsDuCoursDeGenre(ACours, AGenre))
    SupprimerRelationEtDerivees(ABase, r, false);
}

void SupprimerRelationsDuCoursParRessources(TBaseXiSco* ABase, uint32_t ACours,
                                            const TypeEnsemblesRessourcesParGenre& AEnsembles,
                                            bool ASansDerivees, const TypeDomaine& ADomaine) {
  TXiRelationCoursRessource* t = ABase->XiRelationCoursRessource();
  // The weeks and the sets select only the starting relations. Their derived relations are deleted
  // whatever their own weeks and whether or not their resource is in a set.
  for (uint32_t n : t->ListerRelationsDuCoursSurDomaine(ACours, ADomaine)) {
    TypeRelationCoursRessource r;
    if (!t->Lire(n, r)) continue;  // gone with an earlier relation's derived ones
    if (AEnsembles[size_t(r.GenreRessource)].Contains(r.NumeroRessource))
      SupprimerRelationEtDerivees(ABase, n, ASansDerivees);
  }
}

// --- TArticlesTemporaires

TArticlesTemporaires::~TArticlesTemporaires() {
  try {
    Liberer();
  } catch (...) {
    // Unwinding already, or nothing better to do: the rest stays deleted.
  }
}

TXiClientServeur_* TArticlesTemporaires::Table(TGenre AGenre) const {
  switch (AGenre) {
    case TGenre::Cours:
      return FBase->XiCours();
    case TGenre::Relation:
      return FBase->XiRelationCoursRessource();
    case TGenre::Precision:
      break;
  }
  return FBase->XiPrecisionDroit();
}

uint32_t TArticlesTemporaires::Retenir(TGenre AGenre, uint32_t ANumero) {
  // A course the service did not create comes back as 0: nothing is noted, and the caller receives
  // the 0.
  if (ANumero == 0) return 0;
  // The Ident is kept beside the number because a number can be given to another article once this
  // one is deleted.
  FArticles.push_back({AGenre, ANumero, Table(AGenre)->GetIdent(ANumero)});
  return ANumero;
}

uint32_t TArticlesTemporaires::CreerCours(TypeCours& ACours) {
  return Retenir(TGenre::Cours, CreerCoursTemporaire(FBase, ACours));
}

uint32_t TArticlesTemporaires::AjouterRelation(uint32_t ACours, uint32_t ARessource,
                                               const TypeDomaine& ADomaine,
                                               TypeGenreRessource AGenre) {
  return Retenir(TGenre::Relation,
                 AjouterRelationTemporaire(FBase, ACours, ARessource, ADomaine, AGenre));
}

uint32_t TArticlesTemporaires::CreerRelation(TypeRelationCoursRessource& ARelation) {
  return Retenir(TGenre::Relation, CreerRelationTemporaire(FBase, ARelation));
}

uint32_t TArticlesTemporaires::AjouterPrecisionDroit(TypeGenrePrecisionDroit AGenre,
                                                     const TypePrecisionDroitPour& APour,
                                                     const TypePrecisionDroitSur& ASur) {
  return Retenir(TGenre::Precision, AjouterPrecisionDroitTemporaire(FBase, AGenre, APour, ASur));
}

void TArticlesTemporaires::CompleterRelationGroupe(const TypeRelationCoursRessource& ARelation) {
  if (ARelation.GenreRessource != TypeGenreRessource::Groupe) return;
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  // Same selection as CompleterRelationGroupeTemporaire, but each addition goes through
  // AjouterRelation so that Liberer will delete it.
  for (const TypeGenreRessourceEtNumero& c :
       FBase->XiRelationGroupeComposante()->ListeComposantesDuGroupe(ARelation.NumeroRessource))
    if (t->ListerRelationsDuCoursEtRessource(ARelation.NumeroCours, c.Genre, c.Numero).empty())
      AjouterRelation(ARelation.NumeroCours, c.Numero, ARelation.DomaineRelation, c.Genre);
}

void TArticlesTemporaires::Liberer() {
  while (!FArticles.empty()) {
    // The last created goes first, so relations added to a temporary course are deleted before the
    // course itself. The entry leaves the list before its deletion is tried: if that raises, a
    // later call, such as the destructor's, resumes with the next article instead of meeting the
    // same one again.
    const TArticle a = FArticles.back();
    FArticles.pop_back();
    // Gone already, or its number reused by another article: left alone.
    if (Table(a.Genre)->GetNumeroParIdent(a.Ident) != a.Numero) continue;
    switch (a.Genre) {
      case TGenre::Cours:
        SupprimerCoursTemporaire(FBase, a.Numero);
        break;
      case TGenre::Relation:
        SupprimerRelation(FBase, a.Numero);
        break;
      case TGenre::Precision:
        FBase->XiPrecisionDroit()->Supprimer(a.Numero);
        break;
    }
  }
}

}  // namespace tessaron
