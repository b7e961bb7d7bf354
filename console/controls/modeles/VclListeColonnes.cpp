#include "console/controls/modeles/VclListeColonnes.h"

#include <algorithm>

#include "foundation/objets/I_MessageSimple.h"

namespace tessaron {

namespace {

TInfoColonne* Info(const TMaillon* AMaillon) {
  return AMaillon ? static_cast<TInfoColonne*>(AMaillon->Valeur) : nullptr;
}

TMaillon* Trouver(const TChaine* AChaine, const TInfoColonne* AInfo) {
  for (TMaillon* m = AChaine->Premier; m; m = m->Suivant)
    if (m->Valeur == AInfo) return m;
  return nullptr;
}

void Ajouter(TChaine& AChaine, TInfoColonne* AInfo, int32_t APosition = INT32_MAX) {
  auto LMaillon = CreerMaillon();
  LMaillon->Valeur = AInfo;
  Inserer(std::move(LMaillon), APosition, AChaine);
}

void Vider(TChaine& AChaine) {
  while (AChaine.Premier) LibererMaillon(AChaine.Premier, &AChaine);
}

bool NonBlanc(const UString& ATexte) {
  return std::any_of(ATexte.begin(), ATexte.end(), [](char16_t c) { return c > u' '; });
}

}  // namespace

TInfoColonne::TInfoColonne(UString ANom, UString ADefaultHintCelluleTitre, int32_t ALargeur)
    : FDefaultHintCelluleTitre(std::move(ADefaultHintCelluleTitre)),
      Nom(std::move(ANom)),
      Largeur(ALargeur) {}

void TInfoColonneCallbacks::DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect,
                                            TListKiVDrawState AEtat) {
  if (ProcedureDrawCell)
    ProcedureDrawCell(KivStringList, ACol, ARow, ARect, AEtat);
  else if (ProcedureDrawCellObj)
    ProcedureDrawCellObj(KivStringList, ACol, ARow, ARect, AEtat);
}

void TInfoColonneCallbacks::DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect,
                                                 TListKiVDrawState AEtat) {
  if (ProcedureDrawCellTitre)
    ProcedureDrawCellTitre(KivStringList, ACol, ARow, ARect, AEtat);
  else if (ProcedureDrawCellTitreObj)
    ProcedureDrawCellTitreObj(KivStringList, ACol, ARow, ARect, AEtat);
}

void TInfoColonneCallbacks::DessinerCelluleCreation(int32_t ACol, int32_t ARow, TRect& ARect,
                                                    TListKiVDrawState AEtat) {
  if (ProcedureDrawCellCreation)
    ProcedureDrawCellCreation(KivStringList, ACol, ARow, ARect, AEtat);
  else if (ProcedureDrawCellCreationObj)
    ProcedureDrawCellCreationObj(KivStringList, ACol, ARow, ARect, AEtat);
}

void TInfoColonneCallbacks::AppliquerProcedureEdition(int32_t ACol, int32_t ARow,
                                                      uint8_t& AToucheFinale,
                                                      bool& AContinuerEdition) {
  if (ProcedureEdition)
    ProcedureEdition(KivStringList, ACol, ARow, AToucheFinale, AContinuerEdition);
  else if (ProcedureEditionObj)
    ProcedureEditionObj(KivStringList, ACol, ARow, AToucheFinale, AContinuerEdition);
}

TKiVColonnesModele::TKiVColonnesModele()
    : FOrdreLogique(CreerChaine()), FOrdreAffichage(CreerChaine()), FOrdreEdition(CreerChaine()) {}

TKiVColonnesModele::~TKiVColonnesModele() = default;

int32_t TKiVColonnesModele::AjouterColonne(std::unique_ptr<TInfoColonne> AInfoColonne) {
  TInfoColonne* LInfo = AInfoColonne.get();
  LInfo->Numero = NombreColonnes() + 1;
  LInfo->KivStringList = Liste();
  FColonnes.push_back(std::move(AInfoColonne));
  Ajouter(*FOrdreLogique, LInfo);
  Ajouter(*FOrdreAffichage, LInfo);
  Ajouter(*FOrdreEdition, LInfo);
  ResynchroniserColonnes();
  SetRightFixedCols(0);
  return LInfo->Numero;
}

void TKiVColonnesModele::VerifierNom(const UString& ANom) const {
  if (ANom.empty())
    MessageSimpleSansTitre(Charger(SColonneSansNom));
  else if (GetNumColParNom(ANom) > 0)
    MessageSimpleSansTitre(Charger(SColonneNommee) + ANom + Charger(SColonneExisteDeja));
}

int32_t TKiVColonnesModele::AjouterColonneProc(const UString& ANom, int32_t ALargeur,
                                               const UString& ADefaultHintCelluleTitre,
                                               TKiVEditCellProc AProcedureEdition,
                                               TKiVDrawCellProc AProcedureDrawCell,
                                               TKiVDrawCellProc AProcedureDrawCellCreation,
                                               TKiVDrawCellProc AProcedureDrawCellTitre) {
  VerifierNom(ANom);
  auto LInfo = std::make_unique<TInfoColonneCallbacks>(ANom, ADefaultHintCelluleTitre, ALargeur);
  LInfo->ProcedureEdition = std::move(AProcedureEdition);
  LInfo->ProcedureDrawCell = std::move(AProcedureDrawCell);
  LInfo->ProcedureDrawCellCreation = std::move(AProcedureDrawCellCreation);
  LInfo->ProcedureDrawCellTitre = std::move(AProcedureDrawCellTitre);
  return AjouterColonne(std::move(LInfo));
}

int32_t TKiVColonnesModele::AjouterColonneObj(const UString& ANom, int32_t ALargeur,
                                              const UString& ADefaultHintCelluleTitre,
                                              TKiVEditCellProcObj AProcedureEdition,
                                              TKiVDrawCellProcObj AProcedureDrawCell,
                                              TKiVDrawCellProcObj AProcedureDrawCellCreation,
                                              TKiVDrawCellProcObj AProcedureDrawCellTitre) {
  VerifierNom(ANom);
  auto LInfo = std::make_unique<TInfoColonneCallbacks>(ANom, ADefaultHintCelluleTitre, ALargeur);
  LInfo->ProcedureEditionObj = std::move(AProcedureEdition);
  LInfo->ProcedureDrawCellObj = std::move(AProcedureDrawCell);
  LInfo->ProcedureDrawCellCreationObj = std::move(AProcedureDrawCellCreation);
  LInfo->ProcedureDrawCellTitreObj = std::move(AProcedureDrawCellTitre);
  return AjouterColonne(std::move(LInfo));
}

void TKiVColonnesModele::ViderColonnes() {
  Vider(*FOrdreLogique);
  Vider(*FOrdreAffichage);
  Vider(*FOrdreEdition);
  FColonnes.clear();
}

TInfoColonne* TKiVColonnesModele::Colonne(int32_t ANumero) const {
  if (ANumero < 1 || ANumero > NombreColonnes()) return nullptr;
  return FColonnes[size_t(ANumero - 1)].get();
}

TInfoColonne* TKiVColonnesModele::ColonneAffichee(int32_t ARangAffiche) const {
  return Info(MaillonA(ARangAffiche, FOrdreAffichage.get()));
}

int32_t TKiVColonnesModele::GetNumColParRangAffiche(int32_t ARangAffiche) const {
  TInfoColonne* c = ColonneAffichee(ARangAffiche);
  return c ? c->Numero : -1;
}

int32_t TKiVColonnesModele::GetNumColParRang(int32_t ARang) const {
  TInfoColonne* c = Info(MaillonA(ARang, FOrdreLogique.get()));
  return c ? c->Numero : -1;
}

int32_t TKiVColonnesModele::GetNumColParNom(const UString& ANom) const {
  for (const auto& c : FColonnes)
    if (c->Nom == ANom) return c->Numero;
  return -1;
}

int32_t TKiVColonnesModele::GetRangColParNum(int32_t ANumero) const {
  TInfoColonne* c = Colonne(ANumero);
  return c ? PositionMaillon(Trouver(FOrdreLogique.get(), c), FOrdreLogique.get()) : -1;
}

int32_t TKiVColonnesModele::RangAffiche(int32_t ANumero) const {
  TInfoColonne* c = Colonne(ANumero);
  return c ? PositionMaillon(Trouver(FOrdreAffichage.get(), c), FOrdreAffichage.get()) : 0;
}

void TKiVColonnesModele::SetRangColParNum(int32_t ANumero, int32_t ARang) {
  TInfoColonne* c = Colonne(ANumero);
  if (!c || ARang == 0) return;
  ARang = std::clamp(ARang, 1, NombreColonnes());
  int32_t LAncien = GetRangColParNum(ANumero);
  if (ARang != LAncien) {
    auto LMaillon = Extraire(LAncien, *FOrdreLogique);
    Inserer(std::move(LMaillon), ARang, *FOrdreLogique);
    if (RangAffiche(ANumero) > 0) {
      // The first shown column passed, walking from the new rank back to the old one.
      bool LDroite = ARang > LAncien;
      int32_t p = 0;
      for (int32_t r = LDroite ? ARang - 1 : ARang + 1; LDroite ? r >= LAncien : r <= LAncien;
           r += LDroite ? -1 : 1) {
        p = RangAffiche(Info(MaillonA(r, FOrdreLogique.get()))->Numero);
        if (p > 0) break;
      }
      if (p > 0) {
        auto LAffiche = Detacher(Trouver(FOrdreAffichage.get(), c), *FOrdreAffichage);
        Inserer(std::move(LAffiche), p, *FOrdreAffichage);
      }
    }
  }
  ResynchroniserColonnes();
}

void TKiVColonnesModele::DeplacerColonneAffichee(int32_t AAncien, int32_t ANouveau) {
  auto LMaillon = Extraire(AAncien + 1, *FOrdreAffichage);
  if (!LMaillon) return;
  TInfoColonne* c = Info(LMaillon.get());
  TMaillon* LPlace = Inserer(std::move(LMaillon), ANouveau + 1, *FOrdreAffichage);
  // Its logical rank follows the shown column now just before it.
  auto LLogique = Detacher(Trouver(FOrdreLogique.get(), c), *FOrdreLogique);
  int32_t LRang = 1;
  if (LPlace->Precedent) LRang = GetRangColParNum(Info(LPlace->Precedent)->Numero) + 1;
  Inserer(std::move(LLogique), LRang, *FOrdreLogique);
  // The grid's widths follow their descriptions.
  ResynchroniserColonnes();
  if (OnColumnMoved) OnColumnMoved(*this, AAncien, ANouveau);
}

int32_t TKiVColonnesModele::GetLargeurColParNum(int32_t ANumero) const {
  if (TInfoColonne* c = Colonne(ANumero)) return c->Largeur;
  return ColWidth(ANumero - 1);
}

void TKiVColonnesModele::SetLargeurColParNum(int32_t ANumero, int32_t AValeur) {
  if (TInfoColonne* c = Colonne(ANumero)) {
    c->Largeur = AValeur;
    ResynchroniserColonnes();
  } else if (ANumero > NombreColonnes() && ANumero - 1 < ColCount()) {
    SetColWidth(ANumero - 1, AValeur);
  }
}

int32_t TKiVColonnesModele::GetLargeurColParNom(const UString& ANom) const {
  int32_t n = GetNumColParNom(ANom);
  return n > 0 ? GetLargeurColParNum(n) : ColWidth(0);
}

void TKiVColonnesModele::SetLargeurColParNom(const UString& ANom, int32_t AValeur) {
  int32_t n = GetNumColParNom(ANom);
  if (n > 0) SetLargeurColParNum(n, AValeur);
}

UString TKiVColonnesModele::GetNomColParNum(int32_t ANumero) const {
  TInfoColonne* c = Colonne(ANumero);
  return c ? c->Nom : UString();
}

UString TKiVColonnesModele::GetNomColParRangAffiche(int32_t ARangAffiche) const {
  TInfoColonne* c = ColonneAffichee(ARangAffiche);
  return c ? c->Nom : UString();
}

bool TKiVColonnesModele::GetColVisibleParNum(int32_t ANumero) const {
  return RangAffiche(ANumero) > 0;
}

void TKiVColonnesModele::SetColVisibleParNum(int32_t ANumero, bool AValeur) {
  TInfoColonne* c = Colonne(ANumero);
  if (!c) return;
  bool LVisible = RangAffiche(ANumero) > 0;
  if (AValeur) {
    if (LVisible || !c->Autorisee) return;
    // After the first shown column before it in the logical order.
    int32_t LPosition = 1;
    for (TMaillon* m = Trouver(FOrdreLogique.get(), c)->Precedent; m; m = m->Precedent) {
      int32_t p = RangAffiche(Info(m)->Numero);
      if (p > 0) {
        LPosition = p + 1;
        break;
      }
    }
    Ajouter(*FOrdreAffichage, c, LPosition);
  } else {
    if (!LVisible) return;
    LibererMaillon(Trouver(FOrdreAffichage.get(), c), FOrdreAffichage.get());
  }
  ResynchroniserColonnes();
}

bool TKiVColonnesModele::GetColVisibleParNom(const UString& ANom) const {
  int32_t n = GetNumColParNom(ANom);
  return n > 0 && GetColVisibleParNum(n);
}

void TKiVColonnesModele::SetColVisibleParNom(const UString& ANom, bool AValeur) {
  int32_t n = GetNumColParNom(ANom);
  if (n > 0) SetColVisibleParNum(n, AValeur);
}

bool TKiVColonnesModele::GetColDispoParNum(int32_t ANumero) const {
  TInfoColonne* c = Colonne(ANumero);
  return c && c->Autorisee;
}

void TKiVColonnesModele::ResynchroniserColonnes() {
  DebutResynchronisation();
  FSansPropagation = true;
  try {
    SetColCount(NombreMaillons(FOrdreAffichage.get()));
    int32_t p = 0;
    for (TMaillon* m = FOrdreAffichage->Premier; m; m = m->Suivant)
      SetColWidth(p++, Info(m)->Largeur);
  } catch (...) {
    FSansPropagation = false;
    FinResynchronisation();
    throw;
  }
  FSansPropagation = false;
  RecalculerBarres();
  FinResynchronisation();
}

void TKiVColonnesModele::ColWidthsChanged() {
  if (FSansPropagation) return;
  for (int32_t p = 0; p < ColCount(); ++p) {
    TInfoColonne* c = ColonneAffichee(p + 1);
    if (!c || c->Largeur == ColWidth(p)) continue;
    c->Largeur = ColWidth(p);
    c->LargeurMM = 0;
    if (SurTailleColonneChangee) SurTailleColonneChangee(*this, c->Numero);
  }
  TKiVListeModele::ColWidthsChanged();
}

UString TKiVColonnesModele::NomColonneEnX(int32_t AX) const {
  if (AX < 0 || !FOrdreAffichage->Premier) return {};
  int64_t x = BorderStyle() == bsSingle ? 2 : 0;
  int32_t p = 0;
  TMaillon* m = FOrdreAffichage->Premier;
  for (; m->Suivant; m = m->Suivant, ++p) {
    x += ColWidth(p) + ListLineWidth();
    if (AX < x) break;
  }
  return Info(m)->Nom;
}

int32_t TKiVColonnesModele::PositionColonne(const UString& ANom) const {
  int32_t x = BorderStyle() == bsSingle ? 3 : 1;
  int32_t p = 0;
  for (TMaillon* m = FOrdreAffichage->Premier; m; m = m->Suivant, ++p) {
    if (Info(m)->Nom == ANom) return x;
    x += ColWidth(p) + ListLineWidth();
  }
  return -1;
}

bool TKiVColonnesModele::ColonneAvecHintTitre(int32_t ARangAffiche) const {
  TInfoColonne* c = ColonneAffichee(ARangAffiche);
  return c && NonBlanc(c->HintCelluleTitre());
}

UString TKiVColonnesModele::HintTitre(int32_t ACol, int32_t ARow) {
  UString LTexte = OnKiVHint ? OnKiVHint(*this, ACol, ARow) : UString();
  if (LTexte.empty() && ColonneAvecHintTitre(ACol + 1))
    LTexte = ColonneAffichee(ACol + 1)->HintCelluleTitre();
  return LTexte;
}

void TKiVColonnesModele::DessinerCelluleColonne(int32_t ACol, int32_t ARow, TRect& ARect,
                                                TListKiVDrawState AEtat) {
  TInfoColonne* c = ColonneAffichee(ACol + 1);
  if (!c) return;
  if (KiVOptions().Contient(AvecCreation) && ARow == FixedRows() - 1) {
    TRect LCopie = ARect;
    c->DessinerCelluleCreation(ACol, ARow, LCopie, AEtat);
  } else if (ARow < FixedRows()) {
    c->DessinerCelluleTitre(ACol, ARow, ARect, AEtat);
  } else {
    c->DessinerCellule(ACol, ARow, ARect, AEtat);
  }
}

}  // namespace tessaron
