// The list grid's column descriptions, without any toolkit: each grid column
// shows one TInfoColonne; the list keeps them by number, in a logical order,
// a display order (the shown ones) and an edition order, each a position
// chain, and keeps ColCount and the grid widths in step with them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "console/controls/modeles/VclListeModele.h"

namespace tessaron {

TS_RESOURCESTRING(SColonneSansNom, u"ATTENTION : impossible de gérer une colonne nommée '' ");
TS_RESOURCESTRING(SColonneNommee, u"ATTENTION : la colonne nommée '");
TS_RESOURCESTRING(SColonneExisteDeja, u"' existe déjà ");

// The final key of an in-place input travels as its byte
// (TypeToucheDeValidation of the controls).
using TKiVDrawCellProc = std::function<void(TKiVStringList* Sender, int32_t Col, int32_t Row,
                                            TRect& Rect, TListKiVDrawState State)>;
using TKiVEditCellProc = std::function<void(TKiVStringList* Sender, int32_t Col, int32_t Row,
                                            uint8_t& ToucheFinale, bool& ContinuerEdition)>;
using TKiVDrawCellProcObj = TKiVDrawCellProc;
using TKiVEditCellProcObj = TKiVEditCellProc;

class TInfoColonne {
 public:
  TInfoColonne(UString ANom, UString ADefaultHintCelluleTitre, int32_t ALargeur);
  virtual ~TInfoColonne() = default;

  bool FEditable = true;
  TKiVStringList* KivStringList = nullptr;
  UString FDefaultHintCelluleTitre;
  UString Nom;
  int32_t Largeur = 0;
  int32_t LargeurMM = 0;
  int32_t Numero = 0;
  bool Autorisee = true;

  virtual bool Editable() const { return FEditable; }
  void SetEditable(bool AValeur) { FEditable = AValeur; }
  virtual UString HintCelluleTitre() const { return FDefaultHintCelluleTitre; }
  virtual void DessinerCellule(int32_t, int32_t, TRect&, TListKiVDrawState) {}
  virtual void DessinerCelluleTitre(int32_t, int32_t, TRect&, TListKiVDrawState) {}
  virtual void DessinerCelluleCreation(int32_t, int32_t, TRect&, TListKiVDrawState) {}
  virtual void AppliquerProcedureEdition(int32_t, int32_t, uint8_t&, bool&) {}
  virtual bool EditableAvecProcedureEdition() const { return Editable(); }
};

// A column drawn and edited by callbacks: the plain procedure when set, else
// the method, else nothing.
class TInfoColonneCallbacks : public TInfoColonne {
 public:
  using TInfoColonne::TInfoColonne;
  TKiVDrawCellProc ProcedureDrawCellTitre, ProcedureDrawCellCreation, ProcedureDrawCell;
  TKiVEditCellProc ProcedureEdition;
  TKiVDrawCellProcObj ProcedureDrawCellTitreObj, ProcedureDrawCellCreationObj, ProcedureDrawCellObj;
  TKiVEditCellProcObj ProcedureEditionObj;

  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKiVDrawState AEtat) override;
  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect,
                            TListKiVDrawState AEtat) override;
  void DessinerCelluleCreation(int32_t ACol, int32_t ARow, TRect& ARect,
                               TListKiVDrawState AEtat) override;
  void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, uint8_t& AToucheFinale,
                                 bool& AContinuerEdition) override;
  bool AvecProcedureEdition() const { return ProcedureEdition || ProcedureEditionObj; }
  bool EditableAvecProcedureEdition() const override {
    return Editable() && AvecProcedureEdition();
  }
};

using THintEventListe = std::function<UString(TKiVListeModele& Sender, int32_t ACol, int32_t ARow)>;

class TKiVColonnesModele;
// After one cell's input: the offset of the next cell.
using TKiVContinuerEditionProc =
    std::function<void(TKiVColonnesModele& Sender, TListCoord Cellule, uint8_t ToucheFinale,
                       TListCoord& OffsetSuivant)>;
using TKiVTerminerEditionProc = std::function<void(TKiVColonnesModele& Sender)>;
// After one creation: true starts another.
using TKiVTerminerCreationProc = std::function<bool(TKiVColonnesModele& Sender)>;

class TKiVColonnesModele : public TKiVListeModele {
 public:
  TKiVColonnesModele();
  ~TKiVColonnesModele() override;

  // The description takes number count+1 and this list; added at the end of
  // the three orders; RightFixedCols becomes 0. Returns the number.
  virtual int32_t AjouterColonne(std::unique_ptr<TInfoColonne> AInfoColonne);
  int32_t AjouterColonneProc(const UString& ANom, int32_t ALargeur,
                             const UString& ADefaultHintCelluleTitre,
                             TKiVEditCellProc AProcedureEdition,
                             TKiVDrawCellProc AProcedureDrawCell,
                             TKiVDrawCellProc AProcedureDrawCellCreation,
                             TKiVDrawCellProc AProcedureDrawCellTitre);
  int32_t AjouterColonneObj(const UString& ANom, int32_t ALargeur,
                            const UString& ADefaultHintCelluleTitre,
                            TKiVEditCellProcObj AProcedureEdition,
                            TKiVDrawCellProcObj AProcedureDrawCell,
                            TKiVDrawCellProcObj AProcedureDrawCellCreation,
                            TKiVDrawCellProcObj AProcedureDrawCellTitre);
  // Frees every description; the grid keeps its ColCount until the next
  // column operation.
  void ViderColonnes();
  int32_t NombreColonnes() const { return int32_t(FColonnes.size()); }
  // The description of that number, nil outside 1 to the count.
  TInfoColonne* Colonne(int32_t ANumero) const;
  // The description at that display position (from 1), nil when none.
  TInfoColonne* ColonneAffichee(int32_t ARangAffiche) const;

  int32_t GetNumColParRangAffiche(int32_t ARangAffiche) const;
  int32_t GetNumColParRang(int32_t ARang) const;
  int32_t GetNumColParNom(const UString& ANom) const;
  int32_t GetRangColParNum(int32_t ANumero) const;
  void SetRangColParNum(int32_t ANumero, int32_t ARang);
  int32_t GetLargeurColParNum(int32_t ANumero) const;
  void SetLargeurColParNum(int32_t ANumero, int32_t AValeur);
  int32_t GetLargeurColParNom(const UString& ANom) const;
  void SetLargeurColParNom(const UString& ANom, int32_t AValeur);
  UString GetNomColParNum(int32_t ANumero) const;
  UString GetNomColParRangAffiche(int32_t ARangAffiche) const;
  bool GetColVisibleParNum(int32_t ANumero) const;
  void SetColVisibleParNum(int32_t ANumero, bool AValeur);
  bool GetColVisibleParNom(const UString& ANom) const;
  void SetColVisibleParNom(const UString& ANom, bool AValeur);
  bool GetColDispoParNum(int32_t ANumero) const;
  // The display position of a shown column (from 1), 0 when hidden.
  int32_t RangAffiche(int32_t ANumero) const;

  // A mouse move of a grid column from display position AAncien+1 to ANouveau+1.
  void DeplacerColonneAffichee(int32_t AAncien, int32_t ANouveau);
  // ColCount := shown columns, each grid column the width of its description.
  void ResynchroniserColonnes();

  UString NomColonneEnX(int32_t AX) const;
  int32_t PositionColonne(const UString& ANom) const;
  bool ColonneAvecHintTitre(int32_t ARangAffiche) const;
  UString HintTitre(int32_t ACol, int32_t ARow);

  // Hands a cell to the description at display position Col+1: the creation
  // row, a title row or a data row.
  void DessinerCelluleColonne(int32_t ACol, int32_t ARow, TRect& ARect, TListKiVDrawState AEtat);

  // In-place edition: the walk of a creation on the creation row, of a
  // modification from a data cell. An exception from a column's input ends
  // the walk, the edition-running flag, hints and mode restored.
  void DemarrerCreation(TListCoord ACellule) override;
  void DemarrerModification(TListCoord ACellule) override;
  // Runs the column's input on the cell.
  virtual void AppliquerEdition(TInfoColonne& AColonne, int32_t ACol, int32_t ARow,
                                bool& AContinuerEdition, uint8_t& AToucheFinale);
  // SurContinuerEdition when assigned, else the default offsets.
  virtual void ContinuerEdition(TListCoord ACellule, uint8_t AToucheFinale, TListCoord& AOffset);
  virtual void TerminerEdition();
  virtual bool TerminerCreation();
  // The column number at position APosition (from 1) of the edition order; -1 when none.
  int32_t GetNumColParRangEdition(int32_t APosition) const;

  TSizeEvent SurTailleColonneChangee;
  THintEventListe OnKiVHint;
  TKiVContinuerEditionProc SurContinuerEdition;
  TKiVTerminerEditionProc SurTerminerEdition;
  TKiVTerminerCreationProc SurTerminerCreation;

 protected:
  // The widget answers itself; nil without one.
  virtual TKiVStringList* Liste() { return nullptr; }
  void ColWidthsChanged() override;
  // Brackets ResynchroniserColonnes (the widget hides itself meanwhile).
  virtual void DebutResynchronisation() {}
  virtual void FinResynchronisation() {}
  // Around one cell's input: the cell is current; in a creation, in view
  // and painted at once; filled white.
  virtual void AvantSaisieCellule(int32_t, int32_t, bool) {}
  // The list's ordinary hints, off during a modification's input.
  virtual void SuspendreHints() {}
  virtual void RestaurerHints() {}
  // The description moves with its grid column.
  void ColumnMoved(int32_t ADe, int32_t AVers) override;

 private:
  void VerifierNom(const UString& ANom) const;
  void SaisirCellule(TInfoColonne& AColonne, int32_t ACol, int32_t ARow, bool ACreation,
                     bool& AContinuer, uint8_t& ATouche);
  void EntrerModeEdition(uint8_t AMode);
  // The nearest shown editable grid column from ACol in direction ASens; -1.
  int32_t ColonneEditableDepuis(int32_t ACol, int32_t ASens) const;

  std::vector<std::unique_ptr<TInfoColonne>> FColonnes;
  std::unique_ptr<TChaine> FOrdreLogique;
  std::unique_ptr<TChaine> FOrdreAffichage;
  std::unique_ptr<TChaine> FOrdreEdition;
  bool FSansPropagation = false;
};

}  // namespace tessaron
