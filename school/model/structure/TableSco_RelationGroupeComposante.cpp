// The components of groups.
#include "school/model/structure/TableSco_RelationGroupeComposante.h"

#include <algorithm>

namespace tessaron {

namespace {

TypeRelationGroupeComposante CleRelationGroupeComposante(uint32_t AGroupe,
                                                         TypeGenreRessource AGenre,
                                                         uint32_t AComposante) {
  TypeRelationGroupeComposante r;
  r.NumeroGroupe = AGroupe;
  r.GenreComposante = AGenre;
  r.NumeroComposante = AComposante;
  return r;
}

void TrierSansDoublonsComposantes(std::vector<uint32_t>& ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

}  // namespace

// --- TXiRelationGroupeComposante_Base

TXiRelationGroupeComposante_Base::TXiRelationGroupeComposante_Base(TXiGroupe* AGroupes)
    : FGroupes(AGroupes) {
  FIndexGroupe = CreerIndex(true, {u"NumeroGroupe", u"GenreComposante", u"NumeroComposante"});
  FIndexComposante = CreerIndex(false, {u"GenreComposante", u"NumeroComposante", u"NumeroGroupe"});
}

void TXiRelationGroupeComposante_Base::DeclarerReferencements() {
  TXiSco<TypeRelationGroupeComposante>::DeclarerReferencements();
  if (FGroupes) DeclarerReference({u"NumeroGroupe"}, FGroupes, false);
  DeclarerReferenceParGenre(InfoType<TypeGenreRessource>(), false, false, u"GenreComposante",
                            {u"NumeroComposante"});
}

void TXiRelationGroupeComposante_Base::DeclarerValeursInterdites() {
  TXiSco<TypeRelationGroupeComposante>::DeclarerValeursInterdites();
  if (FGroupes && FGroupes->NumeroGroupeVide() != 0)
    AjouterValeurInterdite(u"NumeroGroupe", FGroupes->NumeroGroupeVide());
}

// --- TXiRelationGroupeComposante

TXiRelationGroupeComposante::TXiRelationGroupeComposante(TXiClientServeur_* /*AClasses*/,
                                                         TXiGroupe* AGroupes,
                                                         TXiClientServeur_* AParties)
    : TXiRelationGroupeComposante_Base(AGroupes), FParties(AParties) {
  if (FParties) FChampClassePartie = FParties->GetInfosChamps().GetInfoChamp(u"NumeroClasse");
}

uint32_t TXiRelationGroupeComposante::ClasseDePartie(uint32_t APartie) const {
  if (!FChampClassePartie) return 0;
  const void* r = FParties->Enregistrement(APartie);
  return r ? *static_cast<const uint32_t*>(FChampClassePartie->Adresse(r)) : 0;
}

uint32_t TXiRelationGroupeComposante::ChercherComposante(uint32_t AGroupe,
                                                         TypeGenreRessource AGenre,
                                                         uint32_t AComposante) {
  const TypeRelationGroupeComposante LCle =
      CleRelationGroupeComposante(AGroupe, AGenre, AComposante);
  return IndexGroupe()->Chercher(&LCle, 0);
}

bool TXiRelationGroupeComposante::EstComposanteDuGroupe(uint32_t AGroupe, TypeGenreRessource AGenre,
                                                        uint32_t AComposante) {
  return ChercherComposante(AGroupe, AGenre, AComposante) != 0;
}

std::vector<uint32_t> TXiRelationGroupeComposante::ListerRelationsDuGroupe(uint32_t AGroupe) {
  const TypeRelationGroupeComposante LCle = CleRelationGroupeComposante(AGroupe, {}, 0);
  return IndexGroupe()->ChercherNumeros(&LCle, 1);
}

int32_t TXiRelationGroupeComposante::NombreComposantes(uint32_t AGroupe) {
  const TypeRelationGroupeComposante LCle = CleRelationGroupeComposante(AGroupe, {}, 0);
  return IndexGroupe()->NbEgaux(&LCle, 1);
}

bool TXiRelationGroupeComposante::EstGroupeSansComposante(uint32_t AGroupe) {
  const TypeRelationGroupeComposante LCle = CleRelationGroupeComposante(AGroupe, {}, 0);
  return IndexGroupe()->Chercher(&LCle, 1) == 0;
}

std::vector<uint32_t> TXiRelationGroupeComposante::ListerRelationsDeComposante(
    uint32_t AComposante, TypeGenreRessource AGenre) {
  const TypeRelationGroupeComposante LCle = CleRelationGroupeComposante(0, AGenre, AComposante);
  return IndexComposante()->ChercherNumeros(&LCle, 2);
}

std::vector<TypeGenreRessourceEtNumero> TXiRelationGroupeComposante::ListeComposantesDuGroupe(
    uint32_t AGroupe) {
  std::vector<TypeGenreRessourceEtNumero> r;
  for (const uint32_t n : ListerRelationsDuGroupe(AGroupe)) {
    const TypeRelationGroupeComposante& x = Article(n);
    r.push_back(CreerGenreRessourceEtNumero(x.GenreComposante, x.NumeroComposante));
  }
  return r;
}

TypeEnsembleGenreRessourceEtNumero TXiRelationGroupeComposante::EnsembleComposantesDuGroupe(
    uint32_t AGroupe) {
  TypeEnsembleGenreRessourceEtNumero r;
  r.Assign(ListeComposantesDuGroupe(AGroupe));
  return r;
}

TypeTableauNumerosRessourcesParGenre TXiRelationGroupeComposante::ListesComposantesDuGroupeParGenre(
    uint32_t AGroupe) {
  TypeTableauNumerosRessourcesParGenre r;
  for (const TypeGenreRessourceEtNumero& c : ListeComposantesDuGroupe(AGroupe))
    r[c.Genre].push_back(c.Numero);
  return r;
}

std::vector<uint32_t> TXiRelationGroupeComposante::ListerComposantesDeGenre(
    TypeGenreRessource AGenre, uint32_t AGroupe) {
  std::vector<uint32_t> r;
  const TypeRelationGroupeComposante LCle = CleRelationGroupeComposante(AGroupe, AGenre, 0);
  for (const uint32_t n : IndexGroupe()->ChercherNumeros(&LCle, 2))
    r.push_back(Article(n).NumeroComposante);
  return r;
}

std::vector<uint32_t> TXiRelationGroupeComposante::ListerClassesDuGroupe(uint32_t AGroupe) {
  return ListerComposantesDeGenre(TypeGenreRessource::Classe, AGroupe);
}

std::vector<uint32_t> TXiRelationGroupeComposante::ListerPartiesDuGroupe(uint32_t AGroupe) {
  return ListerComposantesDeGenre(TypeGenreRessource::PartieDivision, AGroupe);
}

std::vector<uint32_t> TXiRelationGroupeComposante::ListerPartiesDuGroupeDansClasse(
    uint32_t AGroupe, uint32_t AClasse) {
  std::vector<uint32_t> r = ListerPartiesDuGroupe(AGroupe);
  std::erase_if(r, [&](uint32_t p) { return ClasseDePartie(p) != AClasse; });
  return r;
}

std::vector<uint32_t> TXiRelationGroupeComposante::EnsembleClassesDuGroupe(uint32_t AGroupe) {
  std::vector<uint32_t> r;
  for (const TypeGenreRessourceEtNumero& c : ListeComposantesDuGroupe(AGroupe)) {
    if (c.Genre == TypeGenreRessource::Classe) {
      r.push_back(c.Numero);
    } else if (c.Genre == TypeGenreRessource::PartieDivision) {
      if (const uint32_t k = ClasseDePartie(c.Numero)) r.push_back(k);
    }
  }
  TrierSansDoublonsComposantes(r);
  return r;
}

std::vector<uint32_t> TXiRelationGroupeComposante::ListerGroupesDeComposante(
    TypeGenreRessource AGenre, uint32_t AComposante) {
  std::vector<uint32_t> r;
  for (const uint32_t n : ListerRelationsDeComposante(AComposante, AGenre))
    r.push_back(Article(n).NumeroGroupe);
  return r;
}

std::vector<TypeGenreRessourceEtNumero>
TXiRelationGroupeComposante::ListeGroupesDeComposanteEnRessources(TypeGenreRessource AGenre,
                                                                  uint32_t AComposante) {
  std::vector<TypeGenreRessourceEtNumero> r;
  for (const uint32_t g : ListerGroupesDeComposante(AGenre, AComposante))
    r.push_back(CreerGenreRessourceEtNumero(TypeGenreRessource::Groupe, g));
  return r;
}

std::vector<uint32_t> TXiRelationGroupeComposante::ListerGroupesDeComposantes(
    TypeGenreRessource AGenre, std::span<const uint32_t> AComposantes, bool ATous) {
  std::vector<uint32_t> r;
  for (const uint32_t c : AComposantes) {
    const std::vector<uint32_t> g = ListerGroupesDeComposante(AGenre, c);
    r.insert(r.end(), g.begin(), g.end());
  }
  TrierSansDoublonsComposantes(r);
  if (ATous)
    std::erase_if(r, [&](uint32_t g) {
      return !std::all_of(AComposantes.begin(), AComposantes.end(),
                          [&](uint32_t c) { return EstComposanteDuGroupe(g, AGenre, c); });
    });
  return r;
}

std::vector<uint32_t> TXiRelationGroupeComposante::EnsembleGroupesLies(uint32_t AGroupe) {
  std::vector<uint32_t> r;
  for (const TypeGenreRessourceEtNumero& c : ListeComposantesDuGroupe(AGroupe)) {
    const std::vector<uint32_t> g = ListerGroupesDeComposante(c.Genre, c.Numero);
    r.insert(r.end(), g.begin(), g.end());
  }
  TrierSansDoublonsComposantes(r);
  return r;
}

bool TXiRelationGroupeComposante::GroupesPartagentComposante(uint32_t AGroupe1, uint32_t AGroupe2) {
  const std::vector<TypeGenreRessourceEtNumero> a = ListeComposantesDuGroupe(AGroupe1);
  const std::vector<TypeGenreRessourceEtNumero> b = ListeComposantesDuGroupe(AGroupe2);
  // Both lists are in (kind, number) order.
  auto i = a.begin();
  auto j = b.begin();
  while (i != a.end() && j != b.end()) {
    if (*i == *j) return true;
    if (*i < *j)
      ++i;
    else
      ++j;
  }
  return false;
}

void TXiRelationGroupeComposante::RetirerComposantesDesGroupes(
    TypeEnsemblesRessources& AEnsembles) {
  TypeEnsemblesRessources LComposantes;
  for (const uint32_t g : AEnsembles[TypeGenreRessource::Groupe].GetItems())
    for (const TypeGenreRessourceEtNumero& c : ListeComposantesDuGroupe(g))
      LComposantes[c.Genre].Add(c.Numero);
  RetirerEnsemblesParGenreRessource(AEnsembles, LComposantes);
}

}  // namespace tessaron
