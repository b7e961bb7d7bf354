// Stored forms of the staff and the staff functions, with their initial
// records.
#include "school/forms/people/FormesScoPersonnels.h"

#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "database/XiVoviVev.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/people/FormesScoEntreprisesInternetOutils.h"
#include "school/forms/structure/FormesScoMotifsPersonnelsOutils.h"
#include "school/interfaces/people/ServiceSco_FonctionPersonnel.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/settings/TablesScoAdministration.h"

namespace tessaron {

// --- FONCTIONPERSONNEL.

void TNetFonctionPersonnelScoAvant2100::ApresConversionDepuisNet(
    const TypeNetFonctionPersonnelScoAvant2100& s, TypeFonctionPersonnel& m, IPtr<IErreur>& AErreur,
    int32_t) {
  // Translates the kind as numbered before 21, which is the position in this table: 0 gives
  // FP_Aucune, 3 gives FP_Encadrement, 5 gives FP_Administratif. The order is fixed by files
  // already written and must not follow later changes of the enumeration.
  static constexpr TypeGenreFonctionPersonnel KGenres[] = {
      FP_Aucune, FP_Direction, FP_VieScolaire, FP_Encadrement, FP_Autre, FP_Administratif};
  // The table has six entries, so 0 to 5 are accepted. A stored 6 would read past its end; it is
  // reported as an error and the kind in memory keeps what it had.
  if (s.GenreFonctionAvant21 < std::size(KGenres))
    m.GenreFonction = KGenres[s.GenreFonctionAvant21];
  else
    ErreurConversionLecture(AErreur,
                            Format(RS_ValeurHorsBornesFormeSco,
                                   {UString(u"GenreFonction"), int32_t{s.GenreFonctionAvant21}}));
  // Must come after the table, since it replaces its result: a social worker's function stored
  // with kind 5 first becomes FP_Administratif, then FP_Autre. It relies on the origin already
  // being in memory when this hook runs.
  if (m.OrigineCreation == OCFP_AssistanteSociale) m.GenreFonction = FP_Autre;
}

// The names do more than label the records: they are the fallback search key below, and the
// example staff find their function by them. Changing Proviseur here alone would leave the example
// head of school without a function.
const TFonctionPersonnelPredefinie KFonctionsPersonnelPredefinies[5] = {
    {OCFP_Professeur, u"Professeur", FP_Autre},
    {OCFP_AssistanteSociale, u"Assistante sociale", FP_Administratif},
    {OCFP_Proviseur, u"Proviseur", FP_Direction},
    {OCFP_Surveillant, u"Surveillant", FP_Encadrement},
    {OCFP_CPE, u"CPE", FP_VieScolaire},
};

namespace {

// Finds or creates the five predefined staff functions and protects them. It searches by origin,
// then by name, before it creates anything.
class TGestionnaireArticlesInitiauxFonctionPersonnel : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiFonctionPersonnel* t = FBaseXiSco->XiFonctionPersonnel();
    // Forgets what an earlier run recorded in the table, so that running this again starts afresh
    // and does not pile up numbers.
    t->ViderPredefinis();
    t->NumeroFonctionProfesseur = 0;
    for (const TFonctionPersonnelPredefinie& p : KFonctionsPersonnelPredefinies) {
      uint32_t n = Chercher(
          t, [&](const TypeFonctionPersonnel& r) { return r.OrigineCreation == p.Origine; });
      // A function matched by name is used as it is: its origin is not rewritten, so the next run
      // finds it by name again.
      if (n == 0) n = Chercher(t, [&](const TypeFonctionPersonnel& r) { return r.Nom == p.Nom; });
      if (n == 0 && !ARechercheSeule) {
        try {
          // Without the service nothing is created and n stays 0.
          if (IPtr<IServiceFonctionPersonnel> s =
                  ServiceRecense<IServiceFonctionPersonnel>(FBaseXiSco)) {
            TypeFonctionPersonnel r;
            // Defaults first, so that they cannot erase the three fields set next.
            t->ValeursParDefaut(r);
            r.OrigineCreation = p.Origine;
            r.Nom = p.Nom;
            r.GenreFonction = p.Genre;
            s->CreerSurModele(r, n);
          }
        } catch (...) {
          TracerEchecArticleInitial(t, p.Origine, MessageDe(std::current_exception(), u"?"));
          // The service receives n by reference and may have set it before failing. Putting it
          // back to 0 avoids protecting a record whose creation did not complete.
          n = 0;
        }
      }
      t->ProtegerArticle(n);
    }
  }

 private:
  // Goes through the table in order of rank and returns the number of the first record that meets
  // the condition, or 0. Each call reads records one by one, which suits these small searches but
  // costs a full pass when nothing matches.
  template <class F>
  static uint32_t Chercher(TXiFonctionPersonnel* t, F ACondition) {
    TypeFonctionPersonnel r;
    // Ranks start at 1 and the last one is included.
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      const uint32_t n = t->NumeroDeRang(i);
      // The read is tested first: r is reused from one turn to the next, so after a failed read
      // the condition would be judging the previous record.
      if (t->Lire(n, r) && ACondition(r)) return n;
    }
    return 0;
  }
};

}  // namespace

// --- PERSONNEL.

template <class S>
void ReferencesPersonnel(std::vector<TReferenceStockee>& r) {
  // The list is built for the record type S. Fields common to all versions are declared outright;
  // the others only if S has them, which is settled at compile time.
  r.push_back(
      motifs_personnels::Ref(u"IdentCivilite", u"NumeroCivilite", TXiCivilite::ClasseStatique()));
  r.push_back(motifs_personnels::Ref(u"IdentFonction", u"NumeroFonction",
                                     TXiFonctionPersonnel::ClasseStatique()));
  r.push_back(motifs_personnels::Ref(u"IdentAuthentifiant", u"NumeroAuthentifiant",
                                     TXiAuthentifiant::ClasseStatique(), true));
  r.push_back(motifs_personnels::Ref(u"IdentAuthentifiantENT", u"NumeroAuthentifiantENT",
                                     TXiAuthentifiant::ClasseStatique(), true));
  r.push_back(motifs_personnels::Ref(u"IdentAuthentifiantCAS", u"NumeroAuthentifiantCAS",
                                     TXiAuthentifiant::ClasseStatique()));
  // A record type without this field simply gets no entry, so the four versions share one function
  // and cannot drift apart.
  if constexpr (requires(S s) { s.IdentAuthentifiantImportENT; })
    r.push_back(motifs_personnels::Ref(u"IdentAuthentifiantImportENT",
                                       u"NumeroAuthentifiantImportENT",
                                       TXiAuthentifiant::ClasseStatique()));
  r.push_back(motifs_personnels::Ref(u"IdentCoordonnees", u"NumeroCoordonnees",
                                     TXiCoordonnees::ClasseStatique()));
  r.push_back(motifs_personnels::Ref(u"IdentAutorisation", u"NumeroAutorisation",
                                     TXiAutorisationPersonnel::ClasseStatique()));
  // This one test stands for two fields: a record type with IdentVoviVev must also have
  // IdentCopieUtilisateur, whose name is given below only as text and is not checked by the
  // compiler.
  if constexpr (requires(S s) { s.IdentVoviVev; }) {
    r.push_back(
        motifs_personnels::Ref(u"IdentVoviVev", u"NumeroVoviVev", TXiVoviVev::ClasseStatique()));
    r.push_back(motifs_personnels::Ref(u"IdentCopieUtilisateur", u"NumeroCopieUtilisateur",
                                       TXiCopieUtilisateur::ClasseStatique()));
  }
  // Tested apart from the previous pair, so a version may have one without the other.
  if constexpr (requires(S s) { s.IdentFichierExternePhoto; })
    r.push_back(motifs_personnels::Ref(u"IdentFichierExternePhoto", u"NumeroFichierExternePhoto",
                                       TXiFichierExterne::ClasseStatique()));
}

// Converts the stored bytes that stand for enumerations, for any version of the staff record;
// AErreur is passed on to the helper with the name of the field.
template <class S>
void CardinauxPersonnelDepuisNet(TNetXi& AForme, const S& s, TypePersonnel& m,
                                 IPtr<IErreur>& AErreur) {
  m.OrigineCreation = motifs_personnels::EnumerationDeOctetBas(
      AForme, s.OrigineCreation, OCPe_Utilisateur, u"OrigineCreation", AErreur);
  // For a version without this field the value in memory is left untouched.
  if constexpr (requires(S x) { x.EtatLienUtilisateur; })
    m.EtatLienUtilisateur = motifs_personnels::EnumerationDeOctetBas(
        AForme, s.EtatLienUtilisateur, ELU_NonDetermine, u"EtatLienUtilisateur", AErreur);
}

// The template bodies are in this unit only, so other units can link just to the versions
// instantiated here. A new older record of the staff needs its line in both groups.
template void ReferencesPersonnel<TypeNetPersonnel>(std::vector<TReferenceStockee>&);
template void ReferencesPersonnel<TypeNetPersonnelAvant21>(std::vector<TReferenceStockee>&);
template void ReferencesPersonnel<TypeNetPersonnelAvant22>(std::vector<TReferenceStockee>&);
template void ReferencesPersonnel<TypeNetPersonnelAvant23>(std::vector<TReferenceStockee>&);
// Here the record type is deduced from the second parameter, so it need not be written in angle
// brackets.
template void CardinauxPersonnelDepuisNet(TNetXi&, const TypeNetPersonnel&, TypePersonnel&,
                                          IPtr<IErreur>&);
template void CardinauxPersonnelDepuisNet(TNetXi&, const TypeNetPersonnelAvant21&, TypePersonnel&,
                                          IPtr<IErreur>&);
template void CardinauxPersonnelDepuisNet(TNetXi&, const TypeNetPersonnelAvant22&, TypePersonnel&,
                                          IPtr<IErreur>&);
template void CardinauxPersonnelDepuisNet(TNetXi&, const TypeNetPersonnelAvant23&, TypePersonnel&,
                                          IPtr<IErreur>&);

namespace motifs_personnels {

// Adds example staff members to an empty table. It depends on the predefined functions, which it
// finds by name and does not create.
class TGestionnaireArticlesInitiauxPersonnel : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CompleterTableVide(int32_t ANbArticlesAvant) override {
    // Any record already there means the table is in use, and no example is added.
    if (ANbArticlesAvant != 0) return;
    // Origin, name and function name; the last must match a name in KFonctionsPersonnelPredefinies
    // exactly.
    static constexpr struct {
      TypeOrigineCreationPersonnel Origine;
      const char16_t* Nom;
      const char16_t* Fonction;  // none: no function given
    } KMembres[] = {
        {OCPe_Expl_ChefDEtab, u"Chef d'établissement", u"Proviseur"},
        {OCPe_Expl_CPE, u"CPE", u"CPE"},
        {OCPe_Expl_AssSociale, u"Ass. sociale", u"Assistante sociale"},
        {OCPe_Expl_Surveillant, u"Surveillant", u"Surveillant"},
        {OCPe_Expl_ConseilDiscipline, u"Conseil de discipline", nullptr},
    };
    TXiPersonnel* t = FBaseXiSco->XiPersonnel();
    if (!t) return;
    for (const auto& p : KMembres) {
      // An example that already has its origin is left alone, whatever its present name or
      // function.
      if (Chercher(t, [&](const TypePersonnel& r) { return r.OrigineCreation == p.Origine; }) != 0)
        continue;
      // The try is inside the loop, so a failure on one member is traced and the next is still
      // attempted.
      try {
        // The empty first name is part of the test: someone named CPE who also has a first name is
        // not taken for the example.
        uint32_t n =
            Chercher(t, [&](const TypePersonnel& r) { return r.Nom == p.Nom && r.Prenom.empty(); });
        // Only a newly created member is given a function. One found by name keeps its own and
        // just receives the origin below.
        if (n == 0) {
          IPtr<IServicePersonnel> s = ServiceRecense<IServicePersonnel>(FBaseXiSco);
          // Moves on to the next member, since one already present under its name can still be
          // given its origin without the service.
          if (!s) continue;
          s->Creer(p.Nom, UString(), n);
          // Chef d'établissement leads to the function Proviseur; Conseil de discipline has none
          // and gives 0. The functions must therefore be in the base before this runs, or the
          // members are created without one.
          const uint32_t f =
              p.Fonction
                  ? Chercher(FBaseXiSco->XiFonctionPersonnel(),
                             [&](const TypeFonctionPersonnel& r) { return r.Nom == p.Fonction; })
                  : 0;
          // Both numbers are needed: 0 on either side means there is no member or no function to
          // link.
          if (n != 0 && f != 0) s->ModifierFonction(n, f);
        }
        // Read only now, after ModifierFonction, so that writing the origin does not put back a
        // record from before the function was set.
        TypePersonnel r;
        if (n != 0 && t->Lire(n, r)) {
          r.OrigineCreation = p.Origine;
          t->Modifier(n, r);
        }
      } catch (...) {
        TracerEchecArticleInitial(t, static_cast<int64_t>(p.Origine),
                                  MessageDe(std::current_exception(), u"?"));
      }
    }
  }
};

}  // namespace motifs_personnels

const TDeclarationTableStockee& DeclarationFonctionPersonnel() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"FONCTIONPERSONNEL", &TXiFonctionPersonnel::ClasseStatique(),
                      &ConstruireForme<TNetFonctionPersonnel>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{16, 0, 0, 0},
                                     TypeVersion{12, 0, 0, 0}));
    // Goes with version 21, where the numbering of the kinds changed: the older form translates it
    // through its own table.
    r.FormesAnciennes = {{TypeVersion{21}, &ConstruireForme<TNetFonctionPersonnelScoAvant2100>}};
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxFonctionPersonnel>(b);
    };
    return r;
  }();
  return d;
}

// --- The declarations.

const TDeclarationTableStockee& DeclarationPersonnel() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"PERSONNEL", &TXiPersonnel::ClasseStatique(), &ConstruireForme<TNetPersonnel>,
        DepuisProduits(motifs_personnels::V20, motifs_personnels::V16, TypeVersion{12, 0, 0, 0}));
    // One older form for each change of the record, in rising order of version. A file should meet
    // the form that matches its own layout, so a new entry keeps this order.
    r.FormesAnciennes = {{TypeVersion{21}, &ConstruireForme<TNetPersonnelAvant21>},
                         {TypeVersion{22}, &ConstruireForme<TNetPersonnelAvant22>},
                         {TypeVersion{23}, &ConstruireForme<TNetPersonnelAvant23>}};
    r.Createur =
        motifs_personnels::Createur<motifs_personnels::TGestionnaireArticlesInitiauxPersonnel>();
    return r;
  }();
  return d;
}

// Takes the addresses of static objects, so the pointers remain valid; the functions are listed
// before the staff who refer to them.
void AjouterDeclarationsPersonnels(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationFonctionPersonnel(), &DeclarationPersonnel()})
    AListe.push_back(d);
}

}  // namespace tessaron
