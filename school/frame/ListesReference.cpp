/*
 * Turns a row of data describing a reference list into a service declaration, and supplies the
 * hook that frees references before a deletion. ArticlesDontChampVaut finds the referring articles
 * of each row, and the row's own Liberer hands them over. ChampNumeroDe serves the liberators that
 * rewrite a whole record, by locating a field from its dotted name.
 */
#include "school/frame/ListesReference.h"

#include <utility>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

uint32_t& ChampNumeroDe(TXiClientServeur_* ATable, void* ARecord, UStringView AChamp) {
  const TInfoType* LType = ATable->Description().TypeInfo;
  size_t LDecalage = 0;
  for (UStringView LReste = AChamp; LType;) {
    const size_t LPoint = LReste.find(u'.');
    const UStringView LNom = LReste.substr(0, LPoint);
    const TInfoChampType* c = nullptr;
    for (const TInfoChampType& x : LType->Champs)
      if (x.Nom == LNom) c = &x;
    if (!c) break;
    // Offsets add up along the path: a sub-record at 16 whose field lies at 8 gives 24 from the
    // start of ARecord.
    LDecalage += c->OffsetCpp;
    if (LPoint == UStringView::npos) {
      // The caller writes through the returned reference, so a field of another type must not be
      // handed out; it ends in the exception below, like an unknown name.
      if (c->Type != InfoType<uint32_t>()) break;
      return *reinterpret_cast<uint32_t*>(static_cast<char*>(ARecord) + LDecalage);
    }
    LReste = LReste.substr(LPoint + 1);
    LType = c->Type;
  }
  throw EInvalidOperation(u"aucun champ numéro " + UString(AChamp));
}

void LibererReferencesDe(TBaseXiSco* ABase, const std::vector<TReferenceLiberee>& AReferences,
                         uint32_t ANumero, uint32_t AValeur) {
  for (const TReferenceLiberee& r : AReferences) {
    TXiClientServeur_* t = r.Table(ABase);
    // Each row is searched only when its turn comes, so it sees what the rows before it changed.
    if (auto l = ArticlesDontChampVaut(t, r.Champ, ANumero); !l.empty())
      r.Liberer(ABase, t, r.Champ, l, AValeur);
  }
}

THookDeclare LibererReferences(std::vector<TReferenceLiberee> AReferences, TValeurLiberee AValeur) {
  // The rows are moved into the closure because the hook outlives this call. AValeur is called at
  // each deletion, so a default is looked up at that moment, not at declaration.
  return [R = std::move(AReferences), AValeur](TAppelDeclare& a) {
    LibererReferencesDe(a.Base, R, a.Numero, AValeur ? AValeur(a.Base) : 0);
  };
}

TDeclarationService DeclarerListeReference(TListeReference AListe) {
  using enum TypeOperationDeclaree;
  TDeclarationService d{.Nom = AListe.Nom, .Interface = AListe.Interface, .Table = AListe.Table};
  if (AListe.CreerSurModele)
    d.Operations.push_back({.Methode = u"CreerSurModele",
                            .Genre = CreationSurModele,
                            .Avant = AListe.AvantCreerSurModele});
  d.Operations.push_back({.Methode = u"Creer", .Genre = Creation, .Avant = AListe.AvantCreer});
  for (const auto& [m, c] : AListe.Setters)
    d.Operations.push_back({.Methode = m,
                            .Genre = Modification,
                            .Champ = c ? c : u"",
                            .ControlerParDefaut = AListe.SettersControles});
  // Built once and copied into both deletions, so the single and array forms free the same
  // references. The move empties AListe.References, which must not be read after this.
  const THookDeclare h = AListe.References.empty()
                             ? THookDeclare{}
                             : LibererReferences(std::move(AListe.References), AListe.Valeur);
  d.Operations.push_back({.Methode = u"Supprimer",
                          .Genre = Suppression,
                          .ControlerParDefaut = AListe.SuppressionControlee,
                          .Avant = h});
  if (AListe.Tableau)
    d.Operations.push_back({.Methode = u"SupprimerTableau",
                            .Genre = Suppression,
                            .Tableau = true,
                            .SansSucces = AListe.TableauSansSucces,
                            .GarderPrecedents = AListe.TableauGarderPrecedents,
                            .ControlerParDefaut = AListe.SuppressionControlee,
                            .Avant = h});
  return d;
}

}  // namespace tessaron
