/* Writes the "people" fixture workbook with libxlsxwriter: shared strings (or inline strings
 * with -c, constant-memory mode), a rich string, booleans, formulas with cached values and a
 * second sheet whose data starts at C3. Usage: libxlsxwriter_fixture OUT.xlsx [-c] */
#include <string.h>
#include <xlsxwriter.h>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    lxw_workbook_options options = {0};
    options.constant_memory = argc > 2 && strcmp(argv[2], "-c") == 0;
    lxw_workbook* workbook = workbook_new_opt(argv[1], &options);
    lxw_worksheet* people = workbook_add_worksheet(workbook, "People");
    lxw_worksheet* second = workbook_add_worksheet(workbook, "Zweites Blatt");
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);

    const char* header[] = {"Name", "Age", "Active", "Total", "Note"};
    for (int c = 0; c < 5; ++c) worksheet_write_string(people, 0, c, header[c], NULL);

    worksheet_write_string(people, 1, 0, "Anna M\xC3\xBCller", NULL);
    worksheet_write_number(people, 1, 1, 42, NULL);
    worksheet_write_boolean(people, 1, 2, 1, NULL);
    worksheet_write_formula_num(people, 1, 3, "=B2*2", NULL, 84);
    worksheet_write_string(people, 1, 4, "x < y & z", NULL);

    worksheet_write_string(people, 2, 0, "Bob", NULL);
    worksheet_write_number(people, 2, 1, 7.5, NULL);
    worksheet_write_boolean(people, 2, 2, 0, NULL);
    worksheet_write_formula_num(people, 2, 3, "=B3*2", NULL, 15);
    lxw_rich_string_tuple run1 = {.format = bold, .string = "bold"};
    lxw_rich_string_tuple run2 = {.format = NULL, .string = " plain"};
    lxw_rich_string_tuple* runs[] = {&run1, &run2, NULL};
    worksheet_write_rich_string(people, 2, 4, runs, NULL);

    worksheet_write_number(people, 3, 1, 0, NULL);
    worksheet_write_formula_str(people, 3, 3, "=\"a\"&\"b\"", NULL, "ab");
    worksheet_write_string(people, 3, 4, "  spaced  ", NULL);

    worksheet_write_string(second, 0, 0, "only", NULL);
    worksheet_write_string(second, 2, 2, "far", NULL);
    return workbook_close(workbook) == LXW_NO_ERROR ? 0 : 1;
}
